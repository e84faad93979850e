#pragma once

#include "platform/ui/PointerHandler.h"

namespace vantor {

/// An on-screen control that is on for as long as a pointer rests on it. Hiding it lets it go.
class HeldButton : public PointerHandler {
public:
    bool held() const { return held_; }

protected:
    void onDisable() override { letGo(); }

private:
    virtual void PressEvent() = 0;
    virtual void ReleaseEvent() = 0;

    void onPointerDown(const PointerEvent&) final;
    void onPointerUp(const PointerEvent&) final { letGo(); }
    void letGo();

    bool held_ = false;
};

} // namespace vantor

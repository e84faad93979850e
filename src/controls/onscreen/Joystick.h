#pragma once

#include "platform/ui/PointerHandler.h"

namespace vantor {

class UiRect;

/// The pad that turns the cameras. It sits on its background, whose pivot is its centre.
class Joystick : public PointerHandler {
public:
    static inline Vec3 InputDirection; ///< x sideways and z up the screen; no longer than 1.

    Ref<UiRect> joystickImg; ///< The knob.

private:
    void onPointerDown(const PointerEvent& event) override { onPointerDrag(event); }
    void onPointerDrag(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent&) override { push({}, {}); }
    void onDisable() override { push({}, {}); }
    void push(Vec2 direction, Vec2 padSize);
};

} // namespace vantor

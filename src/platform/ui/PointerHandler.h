#pragma once

#include "platform/ui/Widget.h"

#include <string>

namespace vantor {

struct PointerEvent {
    int pointerId = 0;
    Vec2 position; ///< Window pixels.
    Vec2 delta;
    bool overTarget = true; ///< False once it has left the pressed object, or when the press was taken away.
};

/// Hears the pointers that press an image on its object or below it. A press is captured until it is lifted.
class PointerHandler : public Widget {
public:
    std::string tooltip;  ///< Shown while the mouse rests on it.
    bool hovered = false; ///< Kept up to date while frames are drawn.

    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerDrag(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual bool listens() const { return true; }
    /// Otherwise a drag goes to the scroll list around it.
    virtual bool keepsDrags() const { return true; }
};

/// A widget that can be locked: greyed and deaf, with its value kept.
/// A value set from code is clamped, and fires the change handler if it differs.
class Control : public PointerHandler {
public:
    bool interactable = true;

    bool catchesPointer() const override { return true; }
    bool listens() const override { return interactable; }
    bool keepsDrags() const override { return false; }
    float opacity() const override { return interactable ? 1.0f : 0.38f; }
};

} // namespace vantor

#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace vantor {

class UiPainter;

/// A component of a canvas that draws, takes the pointer or changes how its subtree is drawn.
class Widget : public Component {
public:
    /// Before the object's children. `rect` is its UiRect, in its own units.
    virtual void draw(UiPainter& /*painter*/, const Rect& /*rect*/) {}
    virtual bool catchesPointer() const { return false; }
    /// These two hold for the whole object and all below it.
    virtual float opacity() const { return 1; }
    virtual bool clips() const { return false; }
};

/// Fades its object and all below it. They take input even at alpha 0.
class UiGroup : public Widget {
public:
    float alpha = 1;

    float opacity() const override { return alpha; }
};

} // namespace vantor

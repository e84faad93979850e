#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace vantor {

struct PointerEvent {
    int pointerId = 0;
    Vec2 position; ///< Window pixels.
    Vec2 delta;
};

/// Hears the pointers that press an image on its object or below it. A press is captured until it is lifted.
class PointerHandler : public Component {
public:
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerDrag(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
};

/// A widget that can be locked: greyed and deaf, with its value kept.
/// A value set from code is clamped, and fires the change handler if it differs.
class Control : public PointerHandler {
public:
    bool interactable = true;
};

class Button : public Control {
public:
    std::function<void()> onClick;
};

class Toggle : public Control {
public:
    std::function<void(bool)> onChange;
    bool isOn() const;
    void setOn(bool on);
};

class Slider : public Control {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    std::function<void(float)> onChange;
    float value() const;
    void setValue(float value);
};

class Dropdown : public Control {
public:
    Ref<Label> caption; ///< Code may overwrite its text without changing the index.
    std::function<void(int)> onChange;
    const std::vector<std::string>& options() const;
    void addOptions(const std::vector<std::string>& options);
    void clearOptions();
    int index() const;
    void setIndex(int index);
};

class TextField : public Control {
public:
    bool digitsOnly = false;
    std::function<void(const std::string&)> onChange;
    std::function<void(const std::string&)> onSubmit;
    const std::string& text() const;
    void setText(std::string text);
};

/// Clips its content to its own rectangle, and scrolls it by dragging or by the wheel.
class ScrollList : public Control {
public:
    Ref<Object> content;
};

} // namespace vantor

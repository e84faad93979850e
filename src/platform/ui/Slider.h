#pragma once

#include "platform/math/Color.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Theme.h"

namespace vantor {

class Label;

/// A knob on a track that runs the length of its UiRect.
class Slider : public Control {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool vertical = false; ///< The maximum is at the top.
    Color color = Theme::kAccent;
    std::function<void(float)> onChange;
    std::function<void()> onPress;
    std::function<void()> onRelease;
    Ref<Label> label;
    Ref<Label> valueLabel;
    /// When set, it keeps `valueLabel` showing the value. Otherwise that label is the owner's to write.
    std::function<std::string(float)> describe;

    float value() const { return clamp(value_, minValue, maxValue); }
    void setValue(float value);

    void draw(UiPainter& painter, const Rect& rect) override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerDrag(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent&) override { letGo(); }
    bool keepsDrags() const override { return true; }

private:
    void onEnable() override { showValue(); }
    void onDisable() override { letGo(); }
    void letGo();
    void showValue();
    /// From the knob's centre at the minimum to its centre at the maximum.
    Rect travel(const Rect& rect) const;

    float value_ = 0;
    bool held_ = false;
};

} // namespace vantor

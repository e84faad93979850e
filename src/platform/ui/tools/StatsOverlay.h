#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/Widget.h"

#include <array>

namespace vantor {

class Label;

/// A panel of the machine's figures, over a graph of the latest frame times.
class StatsOverlay : public Widget {
public:
    /// Gives the panel, which is the object to show and hide.
    static Object& addTo(Object& canvas, Vec2 anchor, Vec2 margin);

    void draw(UiPainter& painter, const Rect& rect) override;

private:
    void onFrame() override;

    Ref<Label> text_;
    std::array<float, 90> frameMs_{};
    float nextRefresh_ = 0;
};

} // namespace vantor

#pragma once

#include "platform/engine/System.h"
#include "platform/render/Graphics.h"
#include "platform/ui/PointerHandler.h"

#include <map>
#include <memory>

namespace vantor {

class GlyphAtlas;
class UiPainter;

namespace Input {
struct Pointer;
}

/// Hands pointers and typing to the widgets, and their picture to the renderer.
class UiSystem : public System {
public:
    UiSystem();
    ~UiSystem() override;

    void beginFrame() override;
    /// Every canvas, back to front.
    void paint(std::vector<OverlayBatch>& batches);

private:
    struct Press {
        Ref<Object> target; ///< The object whose handlers hear it.
        Vec2 start;
    };

    void press(const Input::Pointer& pointer);
    void drag(const Input::Pointer& pointer);
    void lift(const Input::Pointer& pointer);
    void scrollByWheel();
    void closeTopmost();
    void updateHover();
    void paintTooltip(UiPainter& painter) const;

    std::map<int, Press> presses_;
    std::unique_ptr<GlyphAtlas> atlas_; ///< Made at the first frame that is drawn.
    Ref<PointerHandler> hovered_;
    float hoveredSince_ = 0;
};

} // namespace vantor

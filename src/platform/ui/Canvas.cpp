/*
 * Works out where widgets lie. A canvas scales its units to the window, and a Place turns anchors,
 * position and size into a rectangle about its pivot and a pivot point in the parent. Canvases
 * enter a shared list when enabled and leave it when disabled, while UiRect passes its questions
 * on to UiFrame.
 */
#include "platform/ui/Canvas.h"

#include "platform/render/Graphics.h"
#include "platform/ui/UiFrame.h"

namespace vantor {
namespace {

std::vector<Canvas*> runningCanvases;

} // namespace

float Canvas::scale() const {
    // The floor of 1 pixel keeps the scale above 0, since area() divides by it. A window of 1920 x
    // 720 against 1280 x 720 gives min(1.5, 1) = 1.
    const Vec2 fit = glm::max(Graphics::screenSize(), 1.0f) / referenceSize;
    return std::min(fit.x, fit.y);
}

Rect Canvas::area() const { return {{}, Graphics::screenSize() / scale()}; }

std::vector<Canvas*> Canvas::allRunning() {
    auto sorted = runningCanvases;
    // Stable, so that canvases of equal order stay in the order in which they were enabled.
    std::ranges::stable_sort(sorted, {}, &Canvas::order);
    return sorted;
}

void Canvas::onEnable() { runningCanvases.push_back(this); }

void Canvas::onDisable() { std::erase(runningCanvases, this); }

Place Place::inset(float left, float top, float right, float bottom) {
    // With 10 on the left and 30 on the right, the middle shifts by (10 - 30) / 2 = -10 and the
    // width loses 40.
    return {{0, 0}, {1, 1}, Anchor::kCenter, Vec2(left - right, bottom - top) / 2.0f, {-left - right, -top - bottom}};
}

Place Place::at(Vec2 anchor, Vec2 margin, Vec2 size) {
    // At anchor 1 the margin counts backwards: margin 10 and size 100 put the pivot at -10 - 50 =
    // -60, so the widget spans -110 to -10.
    const Vec2 inwards{anchor.x == 1 ? -1 : 1, anchor.y == 1 ? -1 : 1};
    // The pivot stays in the middle, so that turning and scaling look right.
    return {anchor, anchor, Anchor::kCenter, margin * inwards + (Anchor::kCenter - anchor) * size, size};
}

Rect Place::rectIn(Vec2 parentSize) const {
    // Margins wider than the parent would make the extent negative; it stops at 0 instead.
    const Vec2 extent = glm::max(parentSize * (anchorMax - anchorMin) + size, 0.0f);
    return {-pivot * extent, (1.0f - pivot) * extent};
}

Vec2 Place::pivotIn(const Rect& parent) const {
    return parent.min + parent.size() * glm::mix(anchorMin, anchorMax, pivot) + position;
}

Rect UiRect::localRect() const { return UiFrame::of(object()).rect; }

Rect UiRect::screenRect() const { return UiFrame::of(object()).screenRect(); }

Vec2 UiRect::screenToLocal(Vec2 pixels) const { return UiFrame::of(object()).toLocal(pixels); }

} // namespace vantor

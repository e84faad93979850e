/*
 * Sizes and places the objects of a canvas in one recursive walk. At an object the children are
 * arranged once so that they know their widths, then visited, then arranged again with the heights
 * that they found. A fitted object is resized after that, so its parent's second pass reads the
 * new length. A canvas inside another is left out, since UiTree::refresh runs over the running
 * canvases itself.
 */
#include "platform/ui/UiLayout.h"

#include "platform/ui/Label.h"
#include "platform/ui/ScrollList.h"

namespace vantor {
namespace {

constexpr int kAcross = 0;
constexpr int kDown = 1;

// Spread anchors already fix the length, so such an axis is left alone. Otherwise the pivot moves
// to hold the anchored edge: growing from 100 to 140 with pivot 0.5 and anchor 0 shifts the
// position by 20, and the low edge stays.
void resize(UiRect& place, int axis, float length) {
    if (place.anchorMin[axis] != place.anchorMax[axis]) return;
    place.position[axis] += (length - place.size[axis]) * (place.pivot[axis] - place.anchorMin[axis]);
    place.size[axis] = length;
}

} // namespace

void UiLayout::refresh(const Canvas& canvas) { refresh(canvas.object(), canvas.area().size()); }

/// Widths pass down the tree and heights come back up, so a layout places its children before and after them.
void UiLayout::refresh(Object& object, Vec2 parentSize) {
    const auto place = object.get<Canvas>() ? nullptr : object.get<UiRect>();
    const Vec2 size = place ? place->rectIn(parentSize).size() : parentSize;
    const auto layout = object.get<UiLayout>();
    if (layout) layout->arrange(size);
    for (Object* child : object.childList())
        if (child->activeSelf() && !child->get<Canvas>()) refresh(*child, size);

    const float needed = layout ? layout->arrange(size) : 0;
    if (!place) return;
    if (layout && layout->fitsContent) resize(*place, layout->kind == Kind::Row ? kAcross : kDown, needed);
    if (const auto label = object.get<Label>(); label && label->fitsHeight)
        resize(*place, kDown, label->measure(size).y);
    if (const auto list = object.get<ScrollList>()) list->settle(size.y);
}

float UiLayout::arrange(Vec2 size) {
    std::vector<UiRect*> items;
    for (const Object* child : object().childList())
        if (const auto place = child->get<UiRect>(); place && child->activeSelf()) items.push_back(place.get());
    // Must come before arrangeLine, where size() - 1 would wrap around for an empty list.
    if (items.empty()) return 2 * padding;
    const Vec2 room = size - 2 * padding;
    if (kind == Kind::Grid) return arrangeGrid(items, room.x) + 2 * padding;
    return arrangeLine(items, room, kind == Kind::Row ? kAcross : kDown) + 2 * padding;
}

float UiLayout::arrangeLine(const std::vector<UiRect*>& items, Vec2 room, int axis) const {
    float spare = room[axis] - spacing * float(items.size() - 1);
    float shares = 0;
    for (const UiRect* item : items) {
        shares += item->grow;
        if (item->grow == 0) spare -= item->size[axis];
    }
    Vec2 corner;
    for (UiRect* item : items) {
        Vec2 size = room;
        // In a layout that fits its content, the room follows from the items, so growing items
        // keep their own length. Else, with room 300, spacing 10, one item of 80 and two that grow
        // by 1 and 3, the spare 200 is split into 50 and 150.
        const bool grows = item->grow > 0 && !fitsContent;
        size[axis] = grows ? std::max(spare, 0.0f) * item->grow / shares : item->size[axis];
        put(*item, corner, size);
        corner[axis] += size[axis] + spacing;
    }
    return corner[axis] - spacing;
}

float UiLayout::arrangeGrid(const std::vector<UiRect*>& items, float width) const {
    // One spacing more than the width makes the cells equal: 310 wide with spacing 10 and 4
    // columns gives a pitch of 80 and cells of 70.
    const float pitch = (width + spacing) / float(columns);
    float top = 0;
    float bottom = 0;
    for (int i = 0; i < std::ssize(items); ++i) {
        if (i > 0 && i % columns == 0) top = bottom + spacing;
        put(*items[i], {pitch * float(i % columns), top}, {pitch - spacing, items[i]->size.y});
        bottom = std::max(bottom, top + items[i]->size.y);
    }
    return bottom;
}

void UiLayout::put(UiRect& item, Vec2 fromTopLeft, Vec2 size) const {
    Place place = Place::at(Anchor::kTopLeft, fromTopLeft + padding, size);
    place.grow = item.grow;
    item.setPlace(place);
}

} // namespace vantor

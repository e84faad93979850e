/*
 * Walks the running canvases from back to front, and answers from that walk what is drawn, what
 * lies under a point and where a named widget can be pressed. Opacity and clip are gathered on the
 * way down, so visitors see the final frame. visit and objectAt use the layouts as they stand; a
 * caller that needs current ones calls refresh first.
 */
#include "platform/ui/UiTree.h"

#include "platform/files/Text.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/UiLayout.h"

#include <ranges>

namespace vantor {
namespace {

using Visitor = std::function<void(Widget&, const UiFrame&)>;

void visitObject(const Object& object, UiFrame frame, const Visitor& visitor) {
    auto widgets = object.getAll<Widget>();
    std::erase_if(widgets, [](const Ref<Widget>& widget) { return !widget->enabled(); });
    // All widgets of the object are counted before one is visited, so their order does not matter.
    // `frame` is a copy: two nested groups at 0.5 give 0.25 below them and leave siblings alone.
    for (const auto& widget : widgets) {
        frame.opacity *= widget->opacity();
        if (widget->clips()) frame.clipToRect();
    }
    for (const auto& widget : widgets) visitor(*widget, frame);
    for (const Object* child : object.childList())
        if (child->activeSelf() && !child->get<Canvas>()) visitObject(*child, frame.child(*child), visitor);
}

/// A line break in a label counts as a blank.
bool isCalled(const Widget& widget, std::string_view wanted) {
    const auto* label = dynamic_cast<const Label*>(&widget);
    if (label && label->font != Font::Icons && replaceAll(label->text, "\n", " ") == wanted) return true;
    return widget.object().name() == wanted;
}

/// Where a press reaches the object, or the control that it is a part of.
std::optional<Vec2> reach(Object& object) {
    // Scrolls before the middle is measured, since scrolling moves the object.
    if (const auto list = object.parent() ? object.parent()->getInParents<ScrollList>() : nullptr)
        list->scrollIntoView(object);
    const Vec2 middle = UiFrame::of(object).screenRect().center();
    const Ref<Object> hit = UiTree::objectAt(middle);
    if (!hit) return {};
    // A label on a button is reached through the button. A hit on a scroll list does not count, as
    // it says nothing about the row inside.
    const bool isPart = object.isUnder(*hit) && hit->get<PointerHandler>() && !hit->get<ScrollList>();
    return hit->isUnder(object) || isPart ? std::optional(middle) : std::nullopt;
}

} // namespace

void UiTree::refresh() {
    for (const Canvas* canvas : Canvas::allRunning()) UiLayout::refresh(*canvas);
}

void UiTree::visit(const Visitor& visitor) {
    for (const Canvas* canvas : Canvas::allRunning()) visitObject(canvas->object(), UiFrame::of(*canvas), visitor);
}

Ref<Object> UiTree::objectAt(Vec2 pixels) {
    Ref<Object> topmost;
    visit([&](Widget& widget, const UiFrame& frame) {
        if (widget.catchesPointer() && frame.contains(pixels)) topmost = widget.object();
    });
    return topmost;
}

bool Ui::isOverWidget(Vec2 pixels) {
    UiTree::refresh();
    return bool(UiTree::objectAt(pixels));
}

std::optional<Vec2> Ui::locate(std::string_view labelOrName) {
    UiTree::refresh();
    // Collected first and tried after the walk, because reach scrolls lists and walks the tree
    // again. The reversed order tries the topmost match first.
    std::vector<Ref<Object>> candidates;
    UiTree::visit([&](Widget& widget, const UiFrame&) {
        if (isCalled(widget, labelOrName)) candidates.emplace_back(widget.object());
    });
    for (const auto& candidate : candidates | std::views::reverse)
        if (const auto middle = reach(*candidate)) return middle;
    return {};
}

} // namespace vantor

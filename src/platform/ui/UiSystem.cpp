/*
 * Turns pointer and keyboard input into calls on the widgets at the start of a frame, and paints
 * the canvases when the renderer asks for its overlay. A press looks up its target once and stores
 * it by pointer id, so drags and the lift go there even when the pointer has moved off it. Hover
 * is settled while painting, right after the layouts are refreshed. Buttons and keys that the
 * interface uses are claimed from Input.
 */
#include "platform/ui/UiSystem.h"

#include "platform/input/Input.h"
#include "platform/scene/Faults.h"
#include "platform/scene/Time.h"
#include "platform/ui/UiTree.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/draw/UiPainter.h"
#include "platform/ui/text/Fonts.h"

namespace vantor {
namespace {

constexpr float kDragThreshold = 10; ///< Canvas units.
constexpr float kWheelStep = 60;
constexpr float kTooltipDelay = 0.45f;

using Step = void (PointerHandler::*)(const PointerEvent&);

// A handler may stop another one on the same object, so running() is asked right before its call
// and not once for the list.
void send(const Ref<Object>& target, Step step, const PointerEvent& event) {
    if (!target) return;
    for (const auto& handler : target->getAll<PointerHandler>())
        if (handler && handler->running() && handler->listens())
            Faults::contain(typeid(*handler.get()), "pointer", [&] { (handler.get()->*step)(event); });
}

PointerEvent eventOf(const Input::Pointer& pointer, const Ref<Object>& target) {
    return {pointer.id, pointer.position, pointer.delta, target && UiFrame::of(*target).contains(pointer.position)};
}

Ref<PointerHandler> handlerAt(Vec2 pixels) {
    const Ref<Object> hit = UiTree::objectAt(pixels);
    return hit ? hit->getInParents<PointerHandler>() : nullptr;
}

/// A press or lift that the interface takes is no click on the 3D view under it.
void takeButton(const Input::Pointer& pointer) {
    // Compares addresses, so the pointer must be the element of Input::pointers() itself and not a
    // copy.
    if (&pointer == &Input::pointers().front()) Input::claim(Key::MouseLeft);
}

// These two stand outside UiSystem because the free functions of Ui read them. The constructor
// resets them, so a new system does not inherit a held mouse.
std::int64_t lastTypingFrame = -1;
bool mouseIsPressingUi = false;

} // namespace

// A press that began on a widget keeps the mouse until it is lifted, even over the bare 3D view.
bool Ui::ownsMouse() { return mouseIsPressingUi || isOverWidget(Input::mousePosition()); }

bool Ui::isTyping() {
    // The key that ends the typing belongs to the field too.
    return TextField::focused() || lastTypingFrame == Time::frame();
}

UiSystem::UiSystem() {
    lastTypingFrame = -1;
    mouseIsPressingUi = false;
    Graphics::setOverlaySource([this](std::vector<OverlayBatch>& batches) { paint(batches); });
}

// The overlay source holds `this`, so it must go before the system does.
UiSystem::~UiSystem() { Graphics::setOverlaySource({}); }

void UiSystem::beginFrame() {
    // Runs before the presses, which drop the focus, so keys of this frame still reach the field.
    // The frame is noted first because reading the keyboard may end the typing.
    if (const auto field = TextField::focused()) {
        lastTypingFrame = Time::frame();
        Faults::contain(typeid(TextField), "typing", [&] { field->readKeyboard(); });
    }
    // Escape also takes the keyboard from a field, which keeps what was typed, and goes on as it would without one.
    if (Input::released(Key::Escape)) closeTopmost();
    for (const Input::Pointer& pointer : Input::pointers()) {
        if (pointer.pressed)
            press(pointer);
        else if (pointer.delta != Vec2())
            drag(pointer);
        // Not an else: a tap that starts and ends within one frame gets both its press and its
        // lift. After a drag, the last movement is delivered before the lift.
        if (pointer.released) lift(pointer);
    }
    scrollByWheel();
}

void UiSystem::closeTopmost() {
    Ref<Closable> topmost;
    UiTree::visit([&](Widget& widget, const UiFrame&) {
        // The walk runs back to front, so the last match is the topmost.
        if (auto* closable = dynamic_cast<Closable*>(&widget)) topmost = *closable;
    });
    if (!topmost) return;
    // Claimed even if `close` is empty, so such a Closable still keeps the key from whatever lies
    // beneath.
    Input::claim(Key::Escape);
    if (topmost->close) Faults::contain(typeid(Closable), "closing", [&] { topmost->close(); });
}

void UiSystem::press(const Input::Pointer& pointer) {
    TextField::dropFocus();
    UiTree::refresh();
    const Ref<Object> hit = UiTree::objectAt(pointer.position);
    if (!hit) return;
    takeButton(pointer);
    // A hit without a handler is stored with an empty target. Nobody hears it, but its lift is
    // still taken from the 3D view.
    const auto handler = hit->getInParents<PointerHandler>();
    const Ref<Object> target = handler ? Ref<Object>(handler->object()) : nullptr;
    presses_[pointer.id] = {target, pointer.position};
    if (pointer.id == Input::kMousePointer) mouseIsPressingUi = true;
    send(target, &PointerHandler::onPointerDown, eventOf(pointer, target));
}

void UiSystem::drag(const Input::Pointer& pointer) {
    const auto found = presses_.find(pointer.id);
    if (found == presses_.end() || !found->second.target) return;
    Press& held = found->second;
    const auto handler = held.target->get<PointerHandler>();
    const auto list = held.target->getInParents<ScrollList>();
    // In canvas units, so the threshold feels alike at any scale: 24 pixels at scale 2 are 12
    // units, which is past 10.
    const float travel = std::abs(pointer.position.y - held.start.y) / UiFrame::of(*held.target).canvasScale;
    // Past the threshold, the list takes over the press. The old target hears a lift marked as
    // outside, and the list gets this same movement and the later ones, without an onPointerDown
    // of its own.
    if (list && handler && !handler->keepsDrags() && travel > kDragThreshold) {
        send(held.target, &PointerHandler::onPointerUp, {pointer.id, pointer.position, {}, false});
        held.target = list->object();
    }
    send(held.target, &PointerHandler::onPointerDrag, eventOf(pointer, held.target));
}

void UiSystem::lift(const Input::Pointer& pointer) {
    // The entry is taken out before the handlers run. A pointer that was not pressed on a widget
    // has none, and its lift stays with the 3D view.
    const auto ended = presses_.extract(pointer.id);
    if (!ended) return;
    takeButton(pointer);
    if (pointer.id == Input::kMousePointer) mouseIsPressingUi = false;
    send(ended.mapped().target, &PointerHandler::onPointerUp, eventOf(pointer, ended.mapped().target));
}

void UiSystem::scrollByWheel() {
    if (Input::scrollDelta() == 0) return;
    UiTree::refresh();
    const Ref<Object> hit = UiTree::objectAt(Input::mousePosition());
    if (const auto list = hit ? hit->getInParents<ScrollList>() : nullptr)
        list->setOffset(list->offset() - Input::scrollDelta() * kWheelStep);
}

void UiSystem::updateHover() {
    const auto handler = Input::hasTouchScreen() ? nullptr : handlerAt(Input::mousePosition());
    // Restarts while any pointer is held, so the tooltip waits its full delay after the last lift.
    if (handler != hovered_ || !presses_.empty()) hoveredSince_ = Time::realNow();
    // Clears the old one before setting the new one; the other way round, an unchanged handler
    // would end up not hovered.
    if (hovered_) hovered_->hovered = false;
    hovered_ = handler;
    if (hovered_) hovered_->hovered = true;
}

void UiSystem::paint(std::vector<OverlayBatch>& batches) {
    if (!atlas_) atlas_ = std::make_unique<GlyphAtlas>();
    UiTree::refresh();
    updateHover();
    int attempts = 0;
    // If a glyph did not fit, the frame is painted again from empty batches, as their texture
    // coordinates belong to the old atlas. The first retry keeps the atlas size and just drops
    // unused glyphs; later ones double it, until makeRoom gives up at the largest size.
    do {
        batches.clear();
        UiPainter painter(*atlas_, batches);
        UiTree::visit([&](Widget& widget, const UiFrame& frame) {
            if (frame.opacity <= 0) return;
            painter.setFrame(frame);
            widget.draw(painter, frame.rect);
        });
        paintTooltip(painter);
    } while (atlas_->makeRoom(++attempts > 1));
    atlas_->upload();
}

void UiSystem::paintTooltip(UiPainter& painter) const {
    if (!hovered_ || hovered_->tooltip.empty() || Time::realNow() - hoveredSince_ < kTooltipDelay) return;
    const UiFrame screen = UiFrame::of(*hovered_->object().getInParents<Canvas>());
    const Rect pixels = UiFrame::of(hovered_->object()).screenRect();
    // Goes through pixels into canvas units, because the owner's own units may be nested in other
    // frames.
    const Rect owner{screen.toLocal(pixels.min), screen.toLocal(pixels.max)};
    const auto line = layOutText(hovered_->tooltip, Fonts::typeface(Font::Regular), screen.rect.size().x).lines.front();
    const Vec2 half = Vec2(line.width, TextLayout::kLineHeight) * Theme::kSmallSize / 2.0f + Theme::kGap;

    // The y axis points up: an owner in the upper half gets its tooltip below it, where there is
    // more room.
    const bool below = owner.center().y > screen.rect.center().y;
    Vec2 middle{owner.center().x, below ? owner.min.y - half.y - Theme::kGap : owner.max.y + half.y + Theme::kGap};
    middle.x = clamp(middle.x, half.x + Theme::kGap, screen.rect.max.x - half.x - Theme::kGap);
    painter.setFrame(screen);
    painter.fill({{middle - half, middle + half}, Theme::kGap}, {Theme::kText});
    painter.text(line.letters, middle - Vec2(half.x - Theme::kGap, 0), Font::Regular, Theme::kSmallSize, Theme::kWell);
}

} // namespace vantor

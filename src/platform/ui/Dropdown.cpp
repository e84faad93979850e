/*
 * Shows the chosen option in a caption and opens the list as a popup canvas of its own. Picking a
 * row closes the popup and then goes through setIndex, the one place that calls onChange. An open
 * list is known by popup_, which close() empties. Caption, rows and scroll offset all reckon with
 * firstListed(), so that a placeholder takes the place of option 0 in each.
 */
#include "platform/ui/Dropdown.h"

#include "platform/ui/Parts.h"

namespace vantor {
namespace {

constexpr float kRowHeight = 42;
constexpr float kListPadding = 6;
constexpr float kMostRows = 8.5f; ///< Half a row tells that there is more.

/// Under the field if the list fits there, otherwise on the roomier side, within `room`.
Place placeList(const Rect& field, const Rect& room, std::size_t rows) {
    // Three rows want 3 * 42 + 12 = 138 units; twenty are held to 8.5 * 42 + 12 = 369 and scroll.
    const float wanted = std::min(float(rows), kMostRows) * kRowHeight + 2 * kListPadding;
    const float below = field.min.y - room.min.y - 2 * Theme::kGap;
    const float above = room.max.y - field.max.y - 2 * Theme::kGap;
    // If 369 are wanted with 200 below and 300 above, the list opens upwards and is cut to 300.
    const bool opensDown = wanted <= below || below >= above;
    const float height = std::min(wanted, opensDown ? below : above);
    const float bottom = opensDown ? field.min.y - kListPadding - height : field.max.y + kListPadding;
    return Place::at(Anchor::kBottomLeft, {field.min.x, bottom}, {field.size().x, height});
}

} // namespace

void Dropdown::addOptions(const std::vector<std::string>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    refreshCaption();
}

void Dropdown::clearOptions() {
    // The rows of an open list carry indexes into the options, so it has to go before they do.
    close();
    options_.clear();
    // Set directly rather than through setIndex, so onChange is not called.
    index_ = 0;
    refreshCaption();
}

void Dropdown::setIndex(int index) {
    // The inner max gives an empty list the range 0 to 0, as clamp needs an upper bound no lower
    // than the lower one.
    index = std::clamp(index, 0, std::max(int(options_.size()) - 1, 0));
    if (index == index_) return;
    index_ = index;
    refreshCaption();
    // Called last, so that the handler finds the new index and caption in place.
    if (onChange) onChange(index);
}

void Dropdown::refreshCaption() {
    if (!caption) return;
    if (options_.empty()) {
        caption->text.clear();
    } else {
        caption->text = index_ < firstListed() ? placeholder : options_[index_];
    }
}

void Dropdown::onPointerUp(const PointerEvent& event) {
    // With nothing to list it stays shut; under a placeholder that takes at least two options.
    if (event.overTarget && std::ssize(options_) > firstListed()) open();
}

void Dropdown::open() {
    close();
    Object& popup = Ui::addCanvas("DropdownList", Ui::kPopupOrder);
    popup_ = popup;
    // Fills the canvas behind the list, so that a click beside the list closes it. It is added
    // before the panel, which therefore draws over it.
    auto& outside = Ui::addRect(popup, "Outside", Place::fill()).add<Button>();
    outside.onClick = [this] { close(); };
    outside.flat = true;
    popup.add<Closable>().close = [this] { close(); };

    const auto canvas = popup.get<Canvas>();
    // screenRect() answers in pixels, but the list is placed in the popup canvas's units, and that
    // canvas has its own scale.
    const auto inUnits = [&canvas](const Rect& pixels) {
        return Rect{pixels.min / canvas->scale(), pixels.max / canvas->scale()};
    };
    const Rect field = inUnits(object().get<UiRect>()->screenRect());
    // A list in a window stays in it, rather than hang out over what lies beside it.
    const auto window = object().getInParents<Closable>();
    const Rect room = window ? inUnits(window->object().get<UiRect>()->screenRect()) : canvas->area();
    Image& panel = Ui::addPanel(popup, "List", placeList(field, room, options_.size() - std::size_t(firstListed())));
    panel.cornerRadius = Theme::kControlRadius;
    ScrollList& list = Ui::addScrollList(panel.object(), "Options", Place::fill(kListPadding), 0);
    for (int i = firstListed(); i < std::ssize(options_); ++i) {
        const auto choose = [this, i] {
            close();
            setIndex(i);
        };
        Button& row = Ui::addListRow(*list.content, options_[i], kRowHeight, choose);
        if (i == index_) row.label->color = Theme::kAccent;
    }
    // Aims to put the chosen row near the middle: row 10 without a placeholder gives (10 - 4.25) *
    // 42 = 241.5 units.
    list.setOffset((float(index_ - firstListed()) - kMostRows / 2) * kRowHeight);
}

void Dropdown::close() {
    if (!popup_) return;
    popup_->setActive(false);
    // The link is emptied before destroy() runs, so a close() called during it finds nothing left
    // to do.
    std::exchange(popup_, {})->destroy();
}

} // namespace vantor

/*
 * Supplies the small building blocks that the menu scenes share, such as the top bar, linked
 * toggles, framed pictures and the logo. They create widgets under a given parent, and most return
 * the part a caller still has to fill or register, often a label. State that changes later is
 * handled by callbacks or, for framed pictures, by a frame hook.
 */
#include "content/menus/MenuParts.h"

#include "content/menus/FrameHook.h"
#include "core/QENCONTROL.h"
#include "platform/scene/Object.h"

namespace vantor {

Object& addTopBar(Object& canvas) {
    // The bar is anchored to both top corners, so its width is relative to the canvas: with a
    // margin of 20, a canvas 1000 wide gives a bar of 960.
    const Place place{
        Anchor::kTopLeft, Anchor::kTopRight, Anchor::kTop, {0, -kMenuMargin}, {-2 * kMenuMargin, kMenuBarHeight}};
    return Ui::addRow(canvas, "TopBar", place);
}

Button& addBackButton(Object& row, std::function<void()> onClick) {
    return Ui::addButton(row, "Voltar", {inLanguage("Voltar", "Back"), "arrow_back", Ui::ButtonStyle::Glass},
                         Place::sized(128, kMenuBarHeight), std::move(onClick));
}

Label& addMenuButton(Object& parent, std::string name, const Ui::ButtonLook& look, const Place& place,
                     std::function<void()> onClick) {
    return *Ui::addButton(parent, std::move(name), look, place, std::move(onClick)).label;
}

// The address is not opened here, as that is left to `onClick`. It only decides whether the button
// can be pressed: an empty one leaves it visible but inactive.
Button& addLinkButton(Object& parent, std::string name, const Ui::ButtonLook& look, const Place& place,
                      const std::string& address, std::function<void()> onClick) {
    Button& button = Ui::addButton(parent, std::move(name), look, place, std::move(onClick));
    button.interactable = !address.empty();
    return button;
}

// `link` is overwritten, so handlers must be attached to the toggle after this call.
Label& linkToggle(Object& parent, std::string name, Ref<Toggle>& link, std::string text) {
    link = Ui::addToggle(parent, std::move(name), std::move(text), Ui::line(44));
    return *link->label;
}

Label& addNote(Object& column, std::string text) { return Ui::addParagraph(column, std::move(text), Ui::kNoteText); }

Label& addFolderText(Object& column) {
    Image& well = Ui::addImage(column, "Pasta", Ui::line(50), Theme::kWell, Theme::kControlRadius);
    return Ui::addLabel(well.object(), "", Place::inset(10, 3, 10, 3), {Theme::kSmallSize, Theme::kBlue});
}

// Both buttons keep their own copy of `step`, so the caller's function object need not outlive the
// call. They pass -1 and 1; what happens at either end of the list is up to `step`.
Dropdown& addSteppedList(Object& row, const std::function<void(int)>& step) {
    const Place square = Place::sized(60, kMenuBarHeight);
    Ui::addButton(row, "Anterior", {.icon = "chevron_left"}, square, [step] { step(-1); });
    Dropdown& list = Ui::addDropdown(row, "Lista", {}, Ui::share());
    Ui::addButton(row, "Proximo", {.icon = "chevron_right"}, square, [step] { step(1); });
    list.caption->font = Font::Bold;
    list.caption->fontSize = 22;
    return list;
}

Image& addFramedPicture(Object& parent, std::string name, const Place& place, const char* icon) {
    // `name` is still needed here, so this line must come before the one that moves it into the
    // picture.
    Object& frame = Ui::addImage(parent, name + "Frame", place, Theme::kWell, Theme::kControlRadius).object();
    Label& empty = Ui::addIcon(frame, icon, Place::fill(), 48, Theme::kTrack);
    Image& picture = Ui::addPicture(frame, std::move(name), nullptr, Place::fill(4));
    picture.preserveAspect = true;
    // With no texture yet, the picture starts disabled and the icon stands in for it. Callers show
    // the picture by enabling it; the hook on the frame then hides the icon, and brings it back
    // when the picture is disabled.
    picture.setEnabled(false);
    whenChanged(
        frame, [&picture] { return picture.enabled(); }, [&empty](bool shown) { empty.setEnabled(!shown); });
    return picture;
}

void addLogo(Object& parent, Vec2 anchor, Vec2 margin, float height) {
    // Sizes scale with `height`. At 110 the plate is 517 wide, the badge covers 15.4 to 94.6 from
    // the left, and the title starts at 114.4, clear of the badge.
    Image& plate = Ui::addPanel(parent, "Logo", Place::at(anchor, margin, {height * 4.7f, height}));
    plate.color = Theme::kGlass;
    Object& logo = plate.object();
    Image& badge = Ui::addImage(logo, "Badge", Place::at(Anchor::kLeft, {height * 0.14f, 0}, Vec2(height * 0.72f)),
                                Theme::kAccent, height * 0.13f);
    Ui::addIcon(badge.object(), "directions_bus", Place::fill(), height * 0.54f, Theme::kOnAccent);
    Ui::addLabel(logo, "VANTOR BUS", Place::inset(height * 1.04f, height * 0.04f, height * 0.1f, height * 0.32f),
                 {height * 0.52f, Theme::kText, Align::Start, Font::Bold})
        .wrap = false;
    // The variant is read once, when the logo is built, so a later change of `ehRodoviario` does
    // not alter an existing logo.
    Ui::addLabel(logo, QENCONTROL::ehRodoviario ? "R O D O V I Á R I O" : "U R B A N O",
                 Place::inset(height * 1.06f, height * 0.62f, 0, height * 0.1f),
                 {height * 0.18f, Theme::kAccent, Align::Start, Font::Bold});
}

} // namespace vantor

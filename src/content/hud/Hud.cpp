/*
 * Supplies the shared building blocks of the canvas: key rows, keys, pop-ups and the rules that
 * keep them up to date. A builder creates a widget here and binds its click to a member function
 * of the controls, while whatever must follow the game's state goes as a closure into the mirror's
 * list, which is run in order after the frame. Those closures hold references to widgets and to
 * the controls, so both must live as long as the rules. Fading groups and pop-ups are also entered
 * in lists of the controls.
 */
#include "content/hud/Hud.h"

#include "bus/QENControlesBus.h"
#include "controls/Visibility.h"
#include "platform/input/Input.h"

#include <map>

namespace vantor {
namespace {

constexpr float kKeyRadius = 13;
constexpr float kIconSize = 28;
constexpr float kShortcutHeight = 14;

} // namespace

// A rule must not add another while it runs: growing the vector would invalidate this loop's
// iterators.
void HudMirror::onAfterFrame() {
    for (const auto& rule : rules) rule();
}

// Keys in the table get a sign short enough for a key's face; any other key falls back to the
// platform's name for it.
std::string shortcutOf(std::string_view action) {
    static const std::map<Key, std::string> shortNames = {{Key::None, ""},   {Key::Up, "↑"},    {Key::Down, "↓"},
                                                          {Key::Left, "←"},  {Key::Right, "→"}, {Key::Escape, "Esc"},
                                                          {Key::Period, "."}};
    const Key key = Input::boundKey(action);
    return shortNames.contains(key) ? shortNames.at(key) : Input::keyName(key);
}

// Binds to the controls object itself, not to this Hud, so the returned function still works when
// the Hud is gone.
std::function<void()> Hud::call(Operation operation) const {
    return [&controls = controls, operation] { (controls.*operation)(); };
}

// The bus pointer is read anew on each run, so a rule follows a change of bus and is skipped while
// there is none.
void Hud::withBus(std::function<void(const QENControlesBus&)> rule) const {
    always([&controls = controls, rule] {
        if (controls.scriptControlesBus) rule(*controls.scriptControlesBus);
    });
}

Object& Hud::addFading(Object& parent, std::string name, const Place& place) const {
    Object& group = Ui::addRect(parent, std::move(name), place);
    controls.botoesDaUI.emplace_back(group.add<UiGroup>());
    return group;
}

Object& Hud::addKeyRow(Object& parent, std::string name, Vec2 anchor, Vec2 margin) const {
    Object& row = addFading(parent, std::move(name), Place::at(anchor, margin, Vec2(kKeySide)));
    Ui::makeRow(row, kKeyGap).fitsContent = true;
    return row;
}

Object& Hud::addKeyFace(Object& parent, const KeyLook& look) const {
    Image& face = Ui::addButtonFace(parent, look.name, Ui::ButtonStyle::Glass, Place::growing(1, kKeySide));
    face.cornerRadius = kKeyRadius;
    Object& key = face.object();
    key.get<UiRect>()->size.x = kKeySide;
    const Ui::TextLook letter{kIconSize - 4, Theme::kText, Align::Center, Font::Bold};
    // A key without an icon shows its tooltip as the symbol, which is why addKey sets no tooltip
    // on it.
    Label& symbol = look.icon.empty() ? Ui::addLabel(key, look.tooltip, Place::fill(), letter)
                                      : Ui::addIcon(key, look.icon, Place::fill(), kIconSize);
    if (look.shortcut.empty()) return key;

    const Place foot = Place::at(Anchor::kBottom, {0, 2}, {kKeySide, kShortcutHeight});
    Label& hint = Ui::addLabel(key, look.shortcut, foot, {11, Color::hex(0xc9d3e0), Align::Center, Font::Bold});
    Ui::enlargeLoneDot(hint);
    // The hint is switched first, because the symbol's position depends on it: 14 / 2 - 1 = 6
    // units aside to make room, or back to 0 when touch control hides the hint.
    always([&hint, &symbolPlace = *symbol.object().get<UiRect>()] {
        hint.setEnabled(!QenMobileControls::usesTouchScheme());
        symbolPlace.position.y = hint.enabled() ? kShortcutHeight / 2 - 1 : 0;
    });
    return key;
}

Object& Hud::addKey(Object& parent, const KeyLook& look, Operation operation) const {
    auto& button = addKeyFace(parent, look).add<Button>();
    button.onClick = call(operation);
    if (!look.icon.empty()) button.tooltip = look.tooltip;
    return button.object();
}

// The button must carry an Image and have a Label below it. Its present face and rim colours are
// captured here as the unlit look, so set them before this call.
void Hud::lightWhen(Object& button, Color color, std::function<bool()> test) const {
    Image& face = *button.get<Image>();
    Label& symbol = *button.getInChildren<Label>(Include::Inactive);
    always([&face, &symbol, color, test, plainFace = face.color, plainRim = face.borderColor] {
        const bool lit = test();
        symbol.color = lit ? color : Theme::kText;
        face.color = lit ? lerp(Theme::kWell, color, 0.16f).withAlpha(0.9f) : plainFace;
        face.borderColor = lit ? color : plainRim;
        face.borderWidth = lit ? 2 : 1;
    });
}

// Without a bus the test is not called and the button stays unlit.
void Hud::lightWhen(Object& button, Color color, BusTest test) const {
    lightWhen(button, color, [&controls = controls, test] {
        return controls.scriptControlesBus && test(*controls.scriptControlesBus);
    });
}

Ui::Window Hud::addPopup(std::string name, std::string title, float width) const {
    const Ui::Window window =
        Ui::addWindow(root, std::move(name), std::move(title), width, call(&QenMobileControls::TiraTodosPaineisDaTela));
    window.panel.setActive(false);
    // popupShows() looks through this list, so a panel left out of it would not count as an open
    // pop-up.
    controls.tdsTelasExtras.emplace_back(window.panel);
    return window;
}

bool Hud::popupShows() const { return std::ranges::any_of(controls.tdsTelasExtras, isShown); }

} // namespace vantor

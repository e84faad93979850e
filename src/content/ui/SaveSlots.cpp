/*
 * Fills a grid with one button per savegame slot and keeps the captions current. Each button
 * carries a SlotCaption, which inspects its slot once a second and rewrites the button's text and
 * icon colour; a click only passes the slot number to the caller's function.
 */
#include "content/ui/SaveSlots.h"

#include "content/ui/Kit.h"
#include "core/GerenciaSaveGames.h"
#include "menus/translation/SceneTranslation.h"

namespace vantor {
namespace {

constexpr float kRefreshSeconds = 1;

/// Keeps a slot's button up to date while it can be seen, also in a paused game.
class SlotCaption : public Component {
public:
    int slot = 0;

private:
    void onEnable() override { startRoutine(refresh()); }

    Routine refresh() {
        while (true) {
            show(GerenciaSaveGames::inspect(slot));
            co_await realSeconds(kRefreshSeconds);
        }
    }

    void show(const GerenciaSaveGames::Slot& saved) const {
        const Button& button = *object().get<Button>();
        // The order of the tests matters: a slot that is not empty but names no map counts as
        // unreadable. An empty slot 3 reads "3 · Empty" in English.
        const std::string caption = saved.empty          ? inLanguage("Vazio", "Empty")
                                    : !saved.map.empty() ? saved.map
                                                         : inLanguage("Ilegível", "Unreadable");
        button.label->text = std::to_string(slot) + " · " + caption;
        // Empty and unreadable slots share the muted colour.
        button.icon->color = saved.map.empty() ? Theme::kMutedText : Theme::kAccent;
    }
};

} // namespace

Object& addSaveSlots(Object& column, const std::function<void(int)>& chosen) {
    Object& grid = Ui::addGrid(column, "Slots", 3);
    for (int slot = 1; slot <= kSaveSlots; ++slot) {
        const std::string number = std::to_string(slot);
        // The click handler holds its own copy of chosen, so the caller's function need not
        // outlive this call.
        Button& button =
            Ui::addButton(grid, "Slot" + number, {number, "save"}, Ui::line(84), [chosen, slot] { chosen(slot); });
        button.object().add<SlotCaption>([slot](SlotCaption& caption) { caption.slot = slot; });
    }
    return grid;
}

} // namespace vantor

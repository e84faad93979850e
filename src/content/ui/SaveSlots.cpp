#include "content/ui/SaveSlots.h"

#include "content/ui/Kit.h"
#include "core/GerenciaSaveGames.h"
#include "menus/translation/SceneTranslation.h"
#include "platform/files/IniFile.h"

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
            show(savedMap());
            co_await realSeconds(kRefreshSeconds);
        }
    }

    std::string savedMap() const {
        IniFile savegame;
        savegame.open(GerenciaSaveGames::folder() + std::to_string(slot) + ".txt");
        return savegame.readString(GerenciaSaveGames::strSec, "mapa", "");
    }

    void show(const std::string& map) const {
        const Button& button = *object().get<Button>();
        const char* vacant = SceneTranslation::wantsEnglish() ? "Empty" : "Vazio";
        button.label->text = std::to_string(slot) + " · " + (map.empty() ? vacant : map);
        button.icon->color = map.empty() ? Theme::kMutedText : Theme::kAccent;
    }
};

} // namespace

Object& addSaveSlots(Object& column, const std::function<void(int)>& chosen) {
    Object& grid = Ui::addGrid(column, "Slots", 3);
    for (int slot = 1; slot <= kSaveSlots; ++slot) {
        const std::string number = std::to_string(slot);
        Button& button =
            Ui::addButton(grid, "Slot" + number, {number, "save"}, Ui::line(84), [chosen, slot] { chosen(slot); });
        button.object().add<SlotCaption>([slot](SlotCaption& caption) { caption.slot = slot; });
    }
    return grid;
}

} // namespace vantor

/*
 * Checks a savegame slot and, if it is usable, leaves its map and file name in QenPrefs and starts
 * loading the map. An empty slot is only logged, while a slot with a problem also brings a
 * message, and neither changes the stored trip.
 */
#include "menus/loading/cenaCarregaSavegames.h"

#include "core/GerenciaSaveGames.h"
#include "core/QenPrefs.h"
#include "core/VantorConstantes.h"
#include "menus/MenuScene.h"
#include "menus/translation/SceneTranslation.h"
#include "platform/files/IniFile.h"
#include "platform/files/Log.h"
#include "platform/ui/MessageBox.h"

namespace vantor {

void cenaCarregaSavegames::CarregaSavegame(int id) {
    const std::string name = std::to_string(id) + ".txt";
    const std::string path = GerenciaSaveGames::slotPath(id);
    const GerenciaSaveGames::Slot slot = GerenciaSaveGames::inspect(id);
    if (slot.empty) {
        Log::error("Savegame inexistente: {}: missing", path);
        return;
    }
    if (!slot.problem.empty()) {
        IniFile file;
        // Which logs why a file cannot be read at all.
        if (GerenciaSaveGames::openSaved(file, path)) {
            Log::error("Vamos carregar o savegame: {}", path);
            // The map name is added only if the slot has one, which tells a missing name from an
            // unknown map.
            Log::error("Mapa inexistente no save: {}{}", path, slot.map.empty() ? "" : ": " + slot.map);
        }
        MessageBox::show(fmt::format("Savegame {}: {}.", id, slot.problem));
        return;
    }
    Log::error("Vamos carregar o savegame: {}", path);
    // The trip settings must be stored before CarregaMapaAgora, because the loading scene reads
    // mapa as it starts.
    QenPrefs::SetString("mapa", slot.map);
    QenPrefs::SetInt("loadSaveGame", 1);
    QenPrefs::SetString("arqSaveGame", name);
    VantorConstantes::CarregaMapaAgora();
}

void cenaCarregaSavegames::ClicouVoltar() { MenuScene::goHome(); }

} // namespace vantor

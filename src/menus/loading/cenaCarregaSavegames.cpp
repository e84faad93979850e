#include "menus/loading/cenaCarregaSavegames.h"

#include "core/GerenciaSaveGames.h"
#include "core/QenPrefs.h"
#include "core/VantorConstantes.h"
#include "menus/MenuScene.h"
#include "platform/files/IniFile.h"
#include "platform/files/Log.h"

namespace vantor {

void cenaCarregaSavegames::CarregaSavegame(int id) {
    constexpr const char* kNoMap = "zzz";
    const std::string name = std::to_string(id) + ".txt";
    const std::string path = GerenciaSaveGames::folder() + name;
    IniFile savegame;
    if (!GerenciaSaveGames::openSaved(savegame, path)) return;
    Log::error("Vamos carregar o savegame: {}", path);
    const std::string map = savegame.readString(GerenciaSaveGames::strSec, "mapa", kNoMap);
    if (map == kNoMap) {
        Log::error("Mapa inexistente no save: {}", path);
        return;
    }
    QenPrefs::SetString("mapa", map);
    QenPrefs::SetInt("loadSaveGame", 1);
    QenPrefs::SetString("arqSaveGame", name);
    VantorConstantes::CarregaMapaAgora();
}

void cenaCarregaSavegames::ClicouVoltar() { MenuScene::goHome(); }

} // namespace vantor

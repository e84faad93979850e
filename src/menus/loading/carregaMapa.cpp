#include "menus/loading/carregaMapa.h"

#include "core/QenPrefs.h"
#include "menus/MenuScene.h"
#include "menus/choices/TripCatalog.h"
#include "platform/files/Log.h"
#include "platform/scene/Scenes.h"

namespace vantor {

void carregaMapa::onStart() {
    // A savegame can put any name here, also that of a scene which is no map.
    const std::string map = QenPrefs::GetString("mapa", "MOBILE1_cidade");
    if (isKnownMap(map) && Scenes::exists(map)) {
        Scenes::load(map);
        return;
    }
    Log::error("Mapa inexistente: {}", map);
    MenuScene::goHome();
}

} // namespace vantor

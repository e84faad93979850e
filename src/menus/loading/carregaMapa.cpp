#include "menus/loading/carregaMapa.h"

#include "core/QenPrefs.h"
#include "core/VantorConstantes.h"
#include "menus/choices/TripCatalog.h"
#include "menus/translation/SceneTranslation.h"
#include "platform/files/Log.h"
#include "platform/scene/Scenes.h"

namespace vantor {

void carregaMapa::onStart() {
    // A savegame can put any name here, also that of a scene which is no map.
    const std::string map = QenPrefs::GetString("mapa", "MOBILE1_cidade");
    if (canPlayMap(map)) {
        Scenes::load(map);
        return;
    }
    Log::error("Mapa inexistente: {}", map);
    VantorConstantes::endTrip(fmt::format(
        fmt::runtime(inLanguage("O mapa \"{}\" não existe neste jogo.", "There is no map \"{}\" in this game.")), map));
}

} // namespace vantor

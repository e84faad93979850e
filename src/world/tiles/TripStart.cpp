#include "world/tiles/TripStart.h"

#include "core/VantorConstantes.h"
#include "menus/translation/SceneTranslation.h"
#include "platform/files/Log.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Find.h"
#include "platform/scene/Scenes.h"
#include "world/tiles/GerenciaTiles.h"
#include "world/tiles/QENTile.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr float kProbeAbove = 5;    ///< A start point may sit a little into a ramp or a kerb.
constexpr float kProbeDepth = 1000; ///< Deeper than any valley of a map: below that is the void.

} // namespace

bool hasGroundBelow(Vec3 place) {
    return Physics::raycastGround({place + kUp * kProbeAbove, -kUp}, kProbeAbove + kProbeDepth).has_value();
}

void giveUpTheTrip() {
    VantorConstantes::endTrip(
        inLanguage("Não foi possível carregar o início desta linha. Escolha o mapa e a linha de novo.",
                   "The start of this line could not be loaded. Please choose the map and line again."));
}

Routine unloadAllTiles() {
    ++GerenciaTiles::contadorCenasCarregando; // Holds the edge triggers back.
    const ScopeGuard letTilesLoad(
        [] { GerenciaTiles::contadorCenasCarregando = std::max(GerenciaTiles::contadorCenasCarregando - 1, 0); });
    while (const auto tile = findComponent<QENTile>()) {
        Log::info("Desativando o tile...{}", tile->object().name());
        LoadOperation unloading = Scenes::unload(GerenciaTiles::sceneOf(tile->object().name()));
        co_await unloading;
        if (tile) tile->object().destroy();
    }
    GerenciaTiles::listaDeCenas.clear();
}

} // namespace vantor

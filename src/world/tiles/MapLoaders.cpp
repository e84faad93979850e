/*
 * Loads a map's extra detail scene on top of it when the option is on, and loads the whole map
 * again when an object tagged Player enters a trigger.
 */
#include "world/tiles/MapLoaders.h"

#include "core/QENCONTROL.h"
#include "core/QenPrefs.h"
#include "platform/files/Log.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scenes.h"
#include "world/tiles/GerenciaTiles.h"

namespace vantor {

void load_det1::onStart() {
    if (!QenPrefs::isOn("usarDetalhesExtras1", 0)) return object().destroy();
    // The map "Valverde" gives "Valverde_det1".
    nomeCenaDetalhes1 = QenPrefs::GetString("mapa", "") + "_det1";
    startRoutine(loadDetails());
}

Routine load_det1::loadDetails() {
    Log::info("Vai carregar detalhes: {}", nomeCenaDetalhes1);
    ++QENCONTROL::contadorCenasCarregandoNaoTiled;
    // The guard lowers the counter however the routine ends, so a load that throws does not leave
    // it raised.
    const ScopeGuard release([] { --QENCONTROL::contadorCenasCarregandoNaoTiled; });
    LoadOperation load = Scenes::loadAdditive(nomeCenaDetalhes1);
    co_await load;
    GerenciaTiles::refreshLighting();
}

void recarregaCenaAtual::onTriggerEnter(Collider& other) {
    if (other.object().hasTag("Player")) Scenes::load(QenPrefs::GetString("mapa", "MOBILE1_cidade"));
}

} // namespace vantor

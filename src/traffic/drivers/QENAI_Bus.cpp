/*
 * Chooses a livery sector whenever the bus is enabled and has the skin changer apply it.
 */
#include "traffic/drivers/QENAI_Bus.h"

#include "core/SceneSwitches.h"
#include "platform/math/Random.h"
#include "traffic/liveries/SkinManagers.h"
#include "traffic/liveries/TrocaSkin_AI.h"

namespace vantor {

void QENAI_Bus::onCreate() {
    if (!scriptTrocadorSkin) scriptTrocadorSkin = object().get<TrocaSkin_AI>();
}

void QENAI_Bus::AtualizaSkinDeAcordoComARota() {
    if (!SceneSwitches::usarSkinsDoMapa || !scriptTrocadorSkin || !scriptTrocadorSkin->scriptSkinMng) return;
    const int sectors = int(scriptTrocadorSkin->scriptSkinMng->grupoDeSkins.size());
    // With three sectors the draw gives 0 to 2; with none, or with the random choice off, the
    // preset sector stays.
    if (sectors > 0 && randomSetorWhenAppear) setorDesteBus = Random::range(0, sectors);
    scriptTrocadorSkin->setorDesteBus = setorDesteBus;
    scriptTrocadorSkin->jaAplicouSkin = false;
    scriptTrocadorSkin->AlteraSkinDoMapa();
}

} // namespace vantor

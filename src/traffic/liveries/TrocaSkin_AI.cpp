/*
 * Paints a traffic bus when it starts, with a random map livery of its sector or with the player's
 * own, as the scene switch says. Map liveries come from the manager found by object name, which
 * may call back later once its pictures are loaded.
 */
#include "traffic/liveries/TrocaSkin_AI.h"

#include "core/SceneSwitches.h"
#include "platform/math/Random.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Find.h"
#include "traffic/QENAI_Traffic_System_Controller.h"
#include "traffic/liveries/SkinManagers.h"

namespace vantor {

void TrocaSkin_AI::onStart() {
    jaAplicouSkin = false;
    // A bus with code "zok" looks for "skinsmanager_zok". Without such an object the reference
    // stays empty and AlteraSkinDoMapa does nothing.
    if (const Ref<Object> manager = findObject(QenSkinManagerV2::kNamePrefix + nomeDoOnibusAI))
        scriptSkinMng = manager->get<QenSkinManagerV2>();
    if (SceneSwitches::usarSkinsDoMapa)
        AlteraSkinDoMapa();
    else
        AlteraSkin();
}

void TrocaSkin_AI::AlteraSkinDoMapa() {
    if (jaAplicouSkin || !scriptSkinMng) return;
    const auto& groups = scriptSkinMng->grupoDeSkins;
    if (setorDesteBus < 0 || setorDesteBus >= int(groups.size()) || groups[setorDesteBus].skins.empty()) return;
    const TexturePtr& livery = Random::shared().pick(groups[setorDesteBus].skins);
    if (!livery) return;
    // Set only once a livery is in hand, so a bus that met an empty group or a null picture can
    // still be painted by a later call.
    jaAplicouSkin = true;
    paint(livery);
}

void TrocaSkin_AI::AlteraSkin() {
    if (nomeDoOnibusAI == "zok" && Traffic::skZOK_skinAI) paint(Traffic::skZOK_skinAI);
}

void TrocaSkin_AI::paint(const TexturePtr& livery) {
    for (const Ref<Renderer>& part : pecasPraMudarSkin) {
        if (part) part->material().texture = livery;
    }
}

} // namespace vantor

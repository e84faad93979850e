/*
 * Each edge trigger asks for one neighbour of its tile. With continuous loading a repeating timer
 * makes the attempts, judged by the camera's distance and side; otherwise the player's contact
 * with the collider does. The attempts meet in TentaCarregar, which filters them and starts
 * CarregaCena to queue, load and place the tile. GerenciaTiles holds what the triggers share: the
 * mode, the distances and the count of running loads.
 */
#include "world/tiles/QENTile_Trigger.h"

#include "platform/files/Log.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Time.h"
#include "world/CameraDistance.h"
#include "world/tiles/GerenciaTiles.h"
#include "world/tiles/QENTile.h"
#include "world/tiles/TileLoad.h"

namespace vantor {
namespace {

constexpr float kFirstAttemptSeconds = 15;
constexpr float kContactPauseSeconds = 0.5f;

} // namespace

Vec3 QENTile_Trigger::directionOf(int tipoTile) {
    switch (tipoTile) {
    case 2: return -kForward;
    case 4: return -kRight;
    case 6: return kRight;
    case 8: return kForward;
    default: return {};
    }
}

void QENTile_Trigger::onCreate() {
    if (!GerenciaTiles::carregarTilesContinuamente) return;
    repeatTimer("TentaCarregarAuto", kFirstAttemptSeconds, Random::range(7.0f, 15.0f), [this] { TentaCarregarAuto(); });
}

void QENTile_Trigger::onStart() {
    if (!loadAtStart) return;
    Log::error("Vai carregar cenario forcado pq ta no LoadAtStart do trigger... ");
    TentaCarregar(true, true);
}

void QENTile_Trigger::onFrame() {
    if (!jaTrigouSaPorra) return;
    contadorJaTrigou += Time::delta();
    if (contadorJaTrigou < kContactPauseSeconds) return;
    jaTrigouSaPorra = false;
    contadorJaTrigou = 0;
}

void QENTile_Trigger::onTriggerStay(Collider& other) {
    if (GerenciaTiles::carregarTilesContinuamente || jaTrigouSaPorra) return;
    if (other.object().hasTag(strTagPlayer)) TentaCarregar(true, false);
}

void QENTile_Trigger::TentaCarregar(bool veioDoTrigger, bool loadForcado) {
    // Set even when the attempt is turned down below, so a player who stays in the volume causes
    // about two attempts a second, not one for each contact call.
    jaTrigouSaPorra = true;
    const Vec3 toCamera = mainCameraPosition() - object().position();
    if (!loadForcado && length(toCamera) >= GerenciaTiles::distPraAtivar) return;

    const Vec3 step = directionOf(tipoTile);
    // A zero step means that tipoTile names no neighbour. The dot product tests the side: for
    // tipoTile 6 the step is +x, so a camera 20 to the -x side gives -20 and a timer's attempt
    // ends here.
    if (step == Vec3() || (!veioDoTrigger && dot(step, toCamera) <= 0)) return;

    // On tile (3, 4), tipoTile 2 steps by -z and asks for (3, 3).
    const int tileX = scriptTile->coordX + int(step.x);
    const int tileY = scriptTile->coordY + int(step.z);
    if (!GerenciaTiles::ChecaSeJaTaCarregada(QENTile::nameOf(tileX, tileY))) startRoutine(CarregaCena(tileX, tileY));
}

Routine QENTile_Trigger::CarregaCena(int tileX, int tileY) {
    const std::string name = QENTile::nameOf(tileX, tileY);
    GerenciaTiles::Loga("Vai carregar: " + name);
    // Made before the wait, so that the name is already listed while this load queues.
    TileLoad load(name);
    // One load at a time. The pauses differ, so that the triggers in the queue do not wake together.
    while (GerenciaTiles::contadorCenasCarregando > 0) co_await seconds(Random::range(0.5f, 1.5f));
    co_await load.run();
    // Without a root nothing is placed or kept, and the destructor of `load` then takes the tile
    // back.
    if (load.tile()) load.placeAt(object().position() + directionOf(tipoTile) * GerenciaTiles::distPraMover);
}

void carregaCenarioTrigger::onTriggerEnter(Collider& other) {
    if (!other.object().hasTag(QENTile_Trigger::strTagPlayer)) return;
    if (meuCarregador)
        meuCarregador->TentaCarregar(true, false);
    else
        Log::error("Faltou coisar o meucarregador no objeto do trigger extra");
}

} // namespace vantor

/*
 * Lets a tile fetch its own detail scene and unload itself when it is far from the camera. onStart
 * requests the details, if they are wanted, and sets up a distance check every 30 seconds.
 * ehCenaDeDetalhes keeps a detail scene from asking for details in its turn.
 */
#include "world/tiles/QENTile.h"

#include "controls/QenMobileControls.h"
#include "core/QENCONTROL.h"
#include "platform/files/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scenes.h"
#include "world/CameraDistance.h"
#include "world/tiles/GerenciaTiles.h"
#include "world/tiles/TileLoad.h"

namespace vantor {
namespace {

constexpr float kUnloadCheckSeconds = 30;

void applyTerrainOptions() {
    if (QenMobileControls::instance) QenMobileControls::instance->AplicaOpTerrenosAtuais();
}

} // namespace

std::string QENTile::nameOf(int x, int y) { return fmt::format("{}x{}", x, y); }

void QENTile::onStart() {
    if (!ehCenaDeDetalhes && GerenciaTiles::carregarDetalhes1) CarregaDetalhes();
    repeatTimer("DesativaQdTaLonge", kUnloadCheckSeconds, kUnloadCheckSeconds, [this] { DesativaQdTaLonge(); });
    applyTerrainOptions();
}

void QENTile::CarregaDetalhes() {
    nomeCenaDetalhes = nameOf(coordX, coordY) + "_det1";
    if (!GerenciaTiles::ChecaSeJaTaCarregada(nomeCenaDetalhes)) startRoutine(CarregaCenaDetalhes());
}

Routine QENTile::CarregaCenaDetalhes() {
    Log::info("Vai carregar detalhes: {}", nomeCenaDetalhes);
    TileLoad load(nomeCenaDetalhes);
    co_await load.run();
    if (!load.tile()) co_return;
    // The position is read after the load, so the details go where the tile stands now, not where
    // it stood when loading began.
    load.placeAt(object().position());
    applyTerrainOptions();
}

void QENTile::DesativaQdTaLonge() {
    const float limit = useCustomRadiusToDisable ? customRadiusToDisable : GerenciaTiles::distPraDesativar;
    if (distanceToCamera(object()) <= limit) return;
    // With continuous loading a far tile goes only while the inside camera is on; without it,
    // distance alone decides.
    if (GerenciaTiles::carregarTilesContinuamente && !QENCONTROL::ehCameraInterna) return;

    const std::string& name = object().name();
    GerenciaTiles::Loga("Vai descarregar: " + name);
    // While the name is listed, ChecaSeJaTaCarregada answers true and the tile would count as
    // present after its unloading.
    std::erase(GerenciaTiles::listaDeCenas, name);
    Scenes::unload(GerenciaTiles::sceneOf(name));
}

} // namespace vantor

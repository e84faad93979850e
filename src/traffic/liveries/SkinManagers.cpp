/*
 * Swaps the scene's livery groups for the player's pictures when the managers are created, if the
 * mod setting is on, then asks the buses in the scene to paint themselves. Loading comes before
 * painting because a bus keeps the first map livery it gets.
 */
#include "traffic/liveries/SkinManagers.h"

#include "core/QenPrefs.h"
#include "core/SceneSwitches.h"
#include "platform/scene/Find.h"
#include "traffic/liveries/LiveryFiles.h"
#include "traffic/liveries/TrocaSkin_AI.h"

namespace vantor {
namespace {

void replaceWithPlayers(std::vector<TexturePtr>& liveries, int sector, const std::string& model) {
    std::vector<TexturePtr> loaded = loadSectorLiveries(sector, model);
    // The player's pictures replace the group as a whole and are not mixed in. With none loaded,
    // the scene's own liveries stay.
    if (!loaded.empty()) liveries = std::move(loaded);
}

void paintBareBuses() {
    // A bus that has its map livery ignores this call, and so does one that has not found its
    // manager yet.
    for (const auto& changer : findComponents<TrocaSkin_AI>()) changer->AlteraSkinDoMapa();
}

} // namespace

void QenSkinManagerV2::onCreate() {
    if (SceneSwitches::usarModsDeSkinsNoTrafego) CarregaSkinsDosMods();
}

void QenSkinManagerV2::CarregaSkinsDosMods() {
    // The group's index is also the sector number in the folder path, so reordering groups changes
    // which folder fills them.
    for (int sector = 0; sector < int(grupoDeSkins.size()); ++sector)
        replaceWithPlayers(grupoDeSkins[sector].skins, sector, nomeDoBus);
    paintBareBuses();
}

void QenSkinManager::onCreate() {
    instance = this;
    usarSkinsDoMapa = QenPrefs::isOn("usarSkinsDoMapa", true);
    usarModsDeSkinsNoTrafego = QenPrefs::isOn("usarModsDeSkinsNoTrafego", true);
    if (usarModsDeSkinsNoTrafego) CarregaSkinsDosMods();
}

// Only two of the three lists are filled from folders; skinsVIP14portas keeps what the scene gave
// it.
void QenSkinManager::CarregaSkinsDosMods() {
    for (int sector = 0; sector < int(grupoDeSkins.size()); ++sector) {
        replaceWithPlayers(grupoDeSkins[sector].skinsZOK, sector, "zok");
        replaceWithPlayers(grupoDeSkins[sector].skinsCitmax, sector, "citmax");
    }
    paintBareBuses();
}

} // namespace vantor

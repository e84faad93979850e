/*
 * Lists the maps on offer, previews the selected one and shows three settings beside it.
 * Confirming stores map and settings, then opens the line choice, which reads the map back from
 * "mapa".
 */
#include "menus/choices/cenaEscolhaMapa.h"

#include "core/QenPrefs.h"
#include "menus/MenuScene.h"
#include "menus/choices/TripCatalog.h"
#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"

namespace vantor {

// Serves both showing and storing, so the two use the same keys. A key may differ from its
// toggle's name, as "usarDetalhesExtras1" does.
SettingLinks cenaEscolhaMapa::settings() const {
    return {
        {usarDetalhesExtras, "usarDetalhesExtras1", false},
        {usarSkinsDoMapa, "usarSkinsDoMapa", false},
        {usarSkinsPersonalizadas, "usarModsDeSkinsNoTrafego", false},
    };
}

void cenaEscolhaMapa::onStart() {
    showSettings(settings());
    // Has to follow showSettings, because it reads the state of usarSkinsDoMapa.
    tgSkinsMapaAlterou();
    listaEscolhaMapa->addOptions(offeredMaps());
    listaMapasAtualizaImagem();
}

void cenaEscolhaMapa::listaMapasAtualizaImagem() {
    nomeDoMapa = txtEscolhaMapa->text;
    showPreview(imgDemoMapa, Resources::load<Texture>("imgsMapas/" + nomeDoMapa));
}

void cenaEscolhaMapa::tgSkinsMapaAlterou() { usarSkinsPersonalizadas->interactable = usarSkinsDoMapa->isOn(); }

void cenaEscolhaMapa::SalvaMapaEVaiProEntrypoint() {
    nomeDoMapa = txtEscolhaMapa->text;
    storeChoice("mapa", nomeDoMapa);
    storeSettings(settings());
    QenPrefs::Save();
    Scenes::load(MenuScene::kLine);
}

std::string cenaEscolhaMapa::previousScene() const {
    // cenaEscolhaOnibusMod sets usarModBus to 1 and cenaEscolhaOnibus sets it to 0, so the flag
    // tells which livery scene to return to.
    return QenPrefs::isOn("usarModBus", false) ? MenuScene::kModLivery : MenuScene::kLivery;
}

} // namespace vantor

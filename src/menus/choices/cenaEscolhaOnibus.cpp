/*
 * Lists the built-in buses with a preview and the driving settings, and remembers the selected
 * index between visits. Confirming stores the bus by name, marks the trip as a new one without a
 * bus mod, and opens one of two livery scenes.
 */
#include "menus/choices/cenaEscolhaOnibus.h"

#include "core/QenPrefs.h"
#include "core/VantorConstantes.h"
#include "menus/choices/TripCatalog.h"
#include "platform/engine/Host.h"
#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"

namespace vantor {

// Shared by showSettings and storeSettings. The mod bus scene uses the same keys for
// usarCambioManual and usarEmbreagem, so a change there shows up here too.
SettingLinks cenaEscolhaOnibus::settings() const {
    return {
        {usarVersaoLite, "otimizarF1", true},
        {usarCambioManual, "usarCambioManual", false},
        {usarEmbreagem, "usarEmbreagem", false},
        {usarCobrador, "usarCobrador", false},
        {usarPlacas, "usarPlacas", false},
        {iniciarLigado, "iniciarLigado", true},
        {freioEstacionamento, "freioEstacionamento", true},
    };
}

void cenaEscolhaOnibus::onCreate() {
    listaEscolhaBus->addOptions(offeredBuses());
    showSettings(settings());
    switchOffAndHide(*usarEmbreagem);
}

void cenaEscolhaOnibus::onStart() {
    // Relies on onCreate having filled the list, so that the index has options to refer to.
    listaEscolhaBus->setIndex(QenPrefs::GetInt("listaOnibusItem", 0));
    AtualizaImagemDoBus();
}

void cenaEscolhaOnibus::onDestroy() {
    if (listaEscolhaBus) QenPrefs::SetInt("listaOnibusItem", listaEscolhaBus->index());
}

void cenaEscolhaOnibus::AtualizaImagemDoBus() {
    nomeDoBus = textoDaListaBus->text;
    showPreview(imgDoBus, Resources::load<Texture>("imgsBus/" + nomeDoBus));
}

void cenaEscolhaOnibus::SalvaOnibusEVaiPraSkin() {
    QenPrefs::SetInt("loadSaveGame", 0);
    QenPrefs::SetInt("usarModBus", 0);
    // Read again from the label, so the stored name does not depend on the last preview.
    nomeDoBus = textoDaListaBus->text;
    storeChoice("bus", nomeDoBus);
    storeSettings(settings());
    QenPrefs::Save();
    // cenaEscolhaSkin stores 1 under this key and cenaEscolhaSkinPasta stores 0, so the kind of
    // livery last confirmed decides. With nothing stored, the built-in liveries open.
    Scenes::load(QenPrefs::isOn("usarSkinEmbutida", true) ? MenuScene::kLivery : MenuScene::kFolderLivery);
}

void cenaEscolhaOnibus::ClicouPaginaArtista3D() { Host::openLink(VantorConstantes::artistLink(nomeDoBus)); }

} // namespace vantor

/*
 * Handles the game-wide buttons: trip report, saves, leaving, map and skin reloads, clearing
 * traffic and passengers, and the sky and sun. Most of them hand over to a manager at once. The
 * sun part has rules of its own: its sliders count only with the static sky, and setUpSun brings
 * the lamp, the sliders and the ambient light into line.
 */
#include "bus/QENControlesBus.h"
#include "controls/QenMobileControls.h"
#include "controls/canvas/TripReport.h"
#include "core/GerenciaSaveGames.h"
#include "core/QENCONTROL.h"
#include "core/QenPrefs.h"
#include "core/VantorConstantes.h"
#include "mods/skins/carregaSkin.h"
#include "passengers/Passageiros.h"
#include "platform/engine/Engine.h"
#include "platform/files/Log.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/scene/Find.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Slider.h"
#include "traffic/drivers/NovoAI_SegueWaypoint.h"
#include "world/tiles/GerenciaTiles.h"

namespace vantor {

void QenMobileControls::MostrarRelatorioFinalDaViagem() {
    if (!scriptControlesBus) return;
    scriptControlesBus->SalvaCatracados();
    MessageBox::show(tripReport(*scriptControlesBus, ehEng));
}

void QenMobileControls::ClicouSalvarSaveGameNum(int id) {
    // Slot 3 is written as "3.txt", by a routine that this call merely starts.
    startRoutine(GerenciaSaveGames::SaveSaveGame(std::to_string(id) + ".txt", true));
}

void QenMobileControls::BotaoCarregarSaves() { Scenes::load("cenaSavegames"); }

void QenMobileControls::BotaoHome() { Scenes::load(0); }

void QenMobileControls::BotaoSair() {
    ++GerenciaTiles::contadorCenasCarregando; // Holds back any further tile.
    Engine::requestQuit();
}

void QenMobileControls::RecarregaMapaAgora() {
    // The exchange returns the old flag, so the first press loads the map and further ones are
    // ignored.
    if (!std::exchange(jaPediuPraCarregar, true)) VantorConstantes::CarregaMapaAgora();
}

void QenMobileControls::ClicouRecarregarSkin() {
    // A missing preference reads as 1, the built-in skin, and there is then nothing to reload.
    if (QenPrefs::GetInt("usarSkinEmbutida", 1) != 0) return;
    if (const auto livery = busaoJogador ? busaoJogador->get<carregaSkin>() : nullptr) livery->AlteraSkinDoBusao();
    // Comes after the skin change, when the old skin's resources may no longer be in use.
    Resources::releaseUnused();
}

void QenMobileControls::ClicouLimparColisoes() {
    for (const auto& driver : findComponents<NovoAI_SegueWaypoint>())
        if (driver && driver->hasCrashed) driver->MataCarroAgora();
}

void QenMobileControls::ClicouForcarDesembarque() {
    if (!scriptControlesBus) return;
    for (const auto& passenger : findComponents<Passageiros>())
        if (passenger->scriptDoMeuBusaoQueTou == scriptControlesBus && !passenger->PodeAndarDentroDoBus)
            passenger->VaiDescerNoFinalAgora();
}

void QenMobileControls::ClicouTrocarCeu() {
    if (QENCONTROL::UsarCeuDinamico())
        MostraOcultaControlesCeuDinamico();
    else
        QENCONTROL::ClicouTrocaCeu();
}

void QenMobileControls::setUpSun() {
    usarLampadaSol = !QENCONTROL::UsarCeuDinamico();
    setActive(objSol, usarLampadaSol);
    for (const auto& slider : {objSliderRotSol, objSliderIluminacao})
        if (slider) slider->interactable = usarLampadaSol;
    // Replays the current slider values so the lamp matches them without waiting for a touch.
    MexeuSliderSol();
    MexeuSliderIluminacao();
    // Needed here as well, because the intensity step returns early at night, in rain or without
    // its slider.
    environment().refreshAmbient();
}

void QenMobileControls::MexeuSliderSol() {
    if (objSliderRotSol) AplicaRotacaoSol(objSliderRotSol->value());
}

void QenMobileControls::MexeuSliderIluminacao() {
    if (objSliderIluminacao) AplicaIntensidadeIluminacao(objSliderIluminacao->value());
}

void QenMobileControls::AplicaRotacaoSol(float pitch) {
    if (objSol && !QENCONTROL::UsarCeuDinamico()) objSol->setEuler({pitch, 0, 0});
}

void QenMobileControls::AplicaIntensidadeIluminacao(float intensity) {
    // The slider has no say under a dynamic sky, at night or in rain, so moving it then leaves the
    // light's intensity as it is.
    if (QENCONTROL::UsarCeuDinamico() || QENCONTROL::EhNoite || QENCONTROL::TahChovendo) return;
    if (const auto sun = objSol ? objSol->get<Light>() : nullptr) {
        sun->intensity = intensity;
        Log::info("alterou iluminacao {}", intensity);
    }
    environment().refreshAmbient();
}

} // namespace vantor

// Glowing materials, the blink clock, the half-second light pass and the multiplex panel.
#include "bus/QENControlesBus.h"

#include "bus/doors/QENCtrlPortasPeds.h"
#include "controls/QenMobileControls.h"
#include "platform/files/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Time.h"
#include "sound/LoopControl.h"

namespace vantor {

namespace {

// Turns switches, pedals and doors into what the cab and the lamps show. ProcessaMaterialIluminado
// makes materials glow and keeps them dark without power. The fast pass runs the blink clock every
// frame, while the slow pass handles brake, reversing, door, battery and climate lamps and ends
// the blinkers. The multiplex panel goes through AcendeMultiplex, which has a dark, an ordinary
// and an active look.
constexpr float kGlow = 1.5f;

} // namespace

void QENControlesBus::ProcessaMaterialIluminado(const MaterialPtr& materialPraAcender, bool acende,
                                                Color corOuIntensidade, const TexturePtr& texturaAcesa) {
    if (terceirizarAnimacoes) {
        Log::error("ProcessaMaterialIluiminado esta sendo chamado qd nao deveria! Animacoes terceirizadas!");
        return;
    }
    if (!materialPraAcender) return;
    Material& material = *materialPraAcender;
    // Electric power has the last word: a lamp asked to light stays dark while onibusLigado is
    // false, so callers needn't check it.
    const bool lit = onibusLigado && acende;
    material.emissionColor = lit ? corOuIntensidade : corZero;
    material.emissionScale = lit ? kGlow : 0;
    // Without a lit texture the material glows with its own picture. When it goes dark the map
    // stays, since a zero colour and scale already hide it.
    if (lit) material.emissionMap = texturaAcesa ? texturaAcesa : material.texture;
}

void QENControlesBus::showLit(const MaterialPtr& material, bool on, Color color, tiposTexturasAcesas kind) {
    ProcessaMaterialIluminado(material, on, color, litTexture(kind));
}

void QENControlesBus::lightDashboard() {
    BusController::lightDashboard();
    const auto lightFrames = [&](const Renderers& frames) {
        for (const auto& frame : frames) {
            if (frame) showLit(frame->ownMaterial(), true, farolBaixoAceso ? corBranco : corMeio, ponteiros);
        }
    };
    if (animarVelocidadeNovoPPSD) lightFrames(ponteirosVelocidadePPSD);
    if (animarRPMNovoPPRPM) lightFrames(ponteirosRPMPPRPM);
}

void QENControlesBus::ProcessaLuzesRapidas() {
    // The clock runs whether or not anything blinks.
    contadorTimer -= Time::delta();
    if (contadorTimer < 0) {
        // With intervaloDasSetas at 0.4 the clock restarts at 0.8, is lit down to 0.4 and dark
        // until it falls below 0. The click therefore sounds at the start of each lit half.
        contadorTimer = 2 * intervaloDasSetas;
        if (anyBlinkerOn()) TocaSom(ASsomDasSetas);
    }
    luzPiscando = contadorTimer >= intervaloDasSetas;
    showBlinkers();
}

void QENControlesBus::ProcessaLuzesLentas() {
    constexpr float kPedalTouched = 0.01f;
    // With the hazard lights on, turning the wheel must not end the blinking.
    if (!piscaAlertaAtivado) cancelBlinkerBySteering();
    // A bus without a door script counts as having its doors closed.
    temPortaAberta = scritptPortas && scritptPortas->TemAlgumaPortaAberta();
    // The small threshold keeps the lamps dark for a pedal that is barely off its rest: 0.005
    // doesn't light them, 0.02 does.
    showBrakeLamps(busFreio > kPedalTouched);
    light(texPaiFreio, busFreio > kPedalTouched);
    showReversing();
    if (temAnjoDaGuarda) loopWhile(temPortaAberta, ASsomPortaAberta, somPortaAbertaVolume);
    light(texPaiBateria, !motorLigado);
    if (temArCondicionado) {
        vantor::setActive(objLuzArCondicionadoLigado, arCondicionadoLigado);
        vantor::setActive(objLuzArCondicionadoVentilador, arCondicionadoNivelVentilador > 0);
    }
}

/// The blinker ends once the wheel has swung from its side through the centre.
void QENControlesBus::cancelBlinkerBySteering() {
    const float now = QenMobileControls::inputVolante;
    // Stores the new reading and returns the last one, so each pass compares neighbours. With the
    // right blinker on, 0.3 followed by -0.1 ends it, while 0.3 followed by 0.1 doesn't.
    const float before = std::exchange(valorInputVolanteAnterior, now);
    const bool temQueResetarSetasPqDoVolante =
        (setaDireitaAtivada && before > 0 && now < 0) || (setaEsquerdaAtivada && before < 0 && now > 0);
    if (temQueResetarSetasPqDoVolante) DesligaTodasAsSetas();
}

void QENControlesBus::DesligaTodasAsLuzes() {
    // The switches are cleared before the lamp methods run, so those work from the cleared state.
    // With outsourced animations only the switches change.
    clearLightSwitches();
    if (terceirizarAnimacoes) return;
    LigaDesligaFarolBaixo();
    LigaDesligaFarolAlto();
    for (int number : {1, 2, 3}) LigaDesligaLuzInterna(number);
}

void QENControlesBus::LigaParadaSolicitada(bool ehPraLigar) {
    BusController::LigaParadaSolicitada(ehPraLigar);
    AcendeMultiplex(multiTelaParadaSolicitada, ehPraLigar);
}

void QENControlesBus::AcendeMultiplex(const Ref<Renderer>& r, bool ehPraAcender) {
    if (!temMultiplex || !r) return;
    Material& material = r->material();
    // Without power the element goes dark whatever the caller asked for.
    if (!onibusLigado) {
        material.texture = texMultiplexApagado;
        material.emissionColor = corZero;
        material.emissionScale = 0;
        return;
    }
    material.texture = ehPraAcender ? texMultiplexAtivo : texMultiplexAceso;
    material.emissionMap = material.texture;
    material.emissionColor = corBranco;
    // Both looks glow while the power is on; the active one has its own texture and is brighter,
    // 1.5 against 1.
    material.emissionScale = ehPraAcender ? kGlow : 1;
}

void QENControlesBus::AnimaMultiplex() {
    // Passing false gives these elements the ordinary lit look, or the dark one without power, so
    // this pass must come before the power check.
    for (const auto& element : multiplexAcesos) AcendeMultiplex(element, false);
    if (!onibusLigado) return;
    AcendeMultiplex(multiBtLuz1, luzInterna1Ativada);
    AcendeMultiplex(multiBtLuz2, luzInterna2Ativada);
    AcendeMultiplex(multiBtLuz3, luzInterna3Ativada);
    AcendeMultiplex(multiBtLigarItinerario, true);
    AcendeMultiplex(multiBtLigarLimpador1, limpadoresAtivados);
    AcendeMultiplex(multiTelaLetreiroLigado, true);
}

} // namespace vantor

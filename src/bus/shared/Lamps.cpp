// Makes the lamps follow their switches.
#include "bus/BusController.h"

#include "core/QENCONTROL.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"
#include "platform/vehicle/drivetrain/Gearbox.h"
#include "sound/LoopControl.h"

namespace vantor {

// Caches what the light methods work on, so it has to run after the parts are bound and again
// whenever they change. A slot whose object or renderer is missing keeps the material it had.
void BusController::AtualizaVariaveisDosObjetos() {
    transformVolante = pecaVolante;
    for (const BusLampName& row : kBusLampNames) {
        BusLamp& lamp = this->*row.lamp;
        for (BusVariant variant : {Completo, T1, F1}) {
            const auto renderer = lamp.object[variant] ? lamp.object[variant]->get<Renderer>() : nullptr;
            if (renderer) lamp.material[variant] = renderer->ownMaterial();
        }
    }
}

void BusController::light(const BusLamp& lamp, bool on, Color color) {
    for (const MaterialPtr& material : lamp.material) {
        if (material) showLit(material, on, color, lamp.kind);
    }
}

void BusController::setActive(const BusLightObjects& objects, bool active) {
    // The qualified name reaches the free function, which the member of the same name would
    // otherwise hide.
    for (const auto& each : objects) vantor::setActive(each, active);
}

// The panel and needles are lit whatever the low beam does; the beam only picks between the two
// colours.
void BusController::lightDashboard() {
    for (const BusLamp* lamp : {&texPainelAceso, &pntVelocidade, &pntRPM, &pntNaoAnimados}) {
        light(*lamp, true, farolBaixoAceso ? corBranco : corMeio);
    }
}

void BusController::LigaDesligaFarolBaixo() {
    lightDashboard();
    light(texObjLuzFarolBaixo, farolBaixoAceso);
    light(texPaiFarolBaixo, farolBaixoAceso);
    setActive(objluzFarolBaixo, farolBaixoAceso);
}

void BusController::LigaDesligaFarolAlto() {
    light(texObjLuzFarolAlto, farolAltoAceso);
    light(texPaiFarolAlto, farolAltoAceso);
    setActive(objluzFarolAlto, farolAltoAceso);
}

// Numbers run from 1 to 3, and anything else gives null. The pointer leads to the live flag, so
// toggleInteriorLight can write through it.
bool* BusController::interiorLightSwitch(int number) {
    bool* const switches[] = {&luzInterna1Ativada, &luzInterna2Ativada, &luzInterna3Ativada};
    return number >= 1 && number <= 3 ? switches[number - 1] : nullptr;
}

void BusController::LigaDesligaLuzInterna(int numeroDaLuz) {
    const bool* on = interiorLightSwitch(numeroDaLuz);
    if (!on) return;
    const BusLamp* const lamps[] = {&texObjLuzInterna1, &texObjLuzInterna2, &texObjLuzInterna3};
    const BusLightObjects* const objects[] = {&objluzInterna1, &objluzInterna2, &objluzInterna3};
    light(*lamps[numeroDaLuz - 1], *on);
    // In the light-saving mode only switch 1 works a light object, the single shared one. Switches
    // 2 and 3 then change nothing but their lamp's material.
    if (!QENCONTROL::usarLuzLeveNoBusao) {
        setActive(*objects[numeroDaLuz - 1], *on);
    } else if (numeroDaLuz == 1) {
        setActive(objLuzInternaUnicaMobile, *on);
    }
}

void BusController::showBlinker(bool left, bool lit) {
    light(left ? texObjSetasE : texObjSetasD, lit);
    light(left ? texPaiSetasE : texPaiSetasD, lit);
    // This lamp is shared by both sides, so the latest call decides its state.
    light(texPaiSetas, lit);
    setActive(left ? objluzSetaEsquerda : objluzSetaDireita, lit);
}

void BusController::showBothBlinkers(bool lit) {
    showBlinker(true, lit);
    showBlinker(false, lit);
    setActive(objLuzPiscaAlerta, lit);
}

// Expects the left flag to be set already. The right side is cancelled and darkened at once; if
// the left was just switched off, a flag leaves it to showBlinkers to darken the lamps on its next
// run.
void BusController::LigaDesligaSetaEsquerda() {
    setaDireitaAtivada = false;
    if (!setaEsquerdaAtivada) acabouDeDesativarAsSetas = true;
    showBlinker(false, false);
    blinkersChanged();
}

void BusController::LigaDesligaSetaDireita() {
    setaEsquerdaAtivada = false;
    if (!setaDireitaAtivada) acabouDeDesativarAsSetas = true;
    showBlinker(true, false);
    blinkersChanged();
}

void BusController::LigaDesligaPisca() {
    if (piscaAlertaAtivado) {
        blinkersChanged();
        return;
    }
    // Switching the hazard lights off cancels the single blinkers too, because DesligaTodasAsSetas
    // clears all three flags.
    acabouDeDesativarPiscaAlerta = true;
    DesligaTodasAsSetas();
}

void BusController::DesligaTodasAsSetas() {
    setaDireitaAtivada = false;
    setaEsquerdaAtivada = false;
    piscaAlertaAtivado = false;
    // The flags are cleared even for a bus that does not work its own lamps; only the lamp update
    // is left out.
    if (!worksOwnLamps()) return;
    showBothBlinkers(false);
    blinkersChanged();
}

// Hazard lights come first and hide any single blinker. The two "just switched off" flags are used
// up by the exchange, so the darkening is done once and not on every call.
void BusController::showBlinkers() {
    if (piscaAlertaAtivado) {
        showBothBlinkers(luzPiscando);
        return;
    }
    // Has to come before a single blinker is shown, since it darkens both sides and would wipe out
    // that blinker's lit phase.
    if (std::exchange(acabouDeDesativarPiscaAlerta, false)) showBothBlinkers(false);
    if (setaEsquerdaAtivada || setaDireitaAtivada) {
        showBlinker(setaEsquerdaAtivada, luzPiscando);
    } else if (std::exchange(acabouDeDesativarAsSetas, false)) {
        showBothBlinkers(false);
    }
    vantor::setActive(trgSetaEsquerda, setaEsquerdaAtivada);
    vantor::setActive(trgSetaDireita, setaDireitaAtivada);
}

void BusController::showBrakeLamps(bool braking) {
    // The light objects need the bus switched on, whereas the lamp materials below follow the
    // pedal alone.
    setActive(objluzFreio, braking && onibusLigado);
    // With the low beam on they are the tail lamps too.
    light(texObjSetasFreio, braking || farolBaixoAceso, braking ? corBranco : corMeio);
    light(texObjSetasFreio2, braking);
}

void BusController::showReversing() {
    if (!isModular()) {
        luzDeReAtivada = NDR == kGearR;
    } else {
        // The manual gearbox marks reverse as -1, while the automatic one is compared with its own
        // mode value.
        luzDeReAtivada = ehCambioManual ? busMarchaManual == -1 : busMarchaAutomatica == int(GearMode::Reverse);
    }
    loopWhile(luzDeReAtivada, ASsomDeRe, 1);
    setActive(objluzRe, luzDeReAtivada && onibusLigado);
    light(texObjSetasRe, luzDeReAtivada);
}

void BusController::LigaParadaSolicitada(bool ehPraLigar) {
    if (ehPraLigar) TocaCampainha(); // First: with an exit door open this switches the request off.
    // Set after the bell call, so the value asked for here is the one that stands.
    paradaSolicitadaAtivada = ehPraLigar;
    showStopRequest();
}

void BusController::showStopRequest() {
    light(texPaiParadaSolicitada, paradaSolicitadaAtivada);
    light(texObjParadaSolicitada, paradaSolicitadaAtivada);
    setActive(objluzParadaSolicitada, paradaSolicitadaAtivada && onibusLigado);
}

} // namespace vantor

// The D, N and R commands, the gearbox's set-up, and the lever and selector in the cab.
#include "bus/QENControlesBus.h"

#include "controls/bridges/ModularInputQen.h"
#include "controls/bridges/QenAlteraModularManualPraAutomatico.h"
#include "platform/scene/Object.h"
#include "platform/vehicle/modular/ModularVehicle.h"

namespace vantor {

// Gear commands split by vehicle package. The classic one is served by selectClassicGear, while
// the modular one gets the command through its input bridge, and NDR follows when readDrivingState
// reads the package's mode back. The rest sets up the modular gearboxes and shows the lever or
// selector meshes that match busMarchaManual or NDR.
void QENControlesBus::ClicouMarchaD() { selectGear(kGearD, &ModularInputQen::TocaMarcha1); }
void QENControlesBus::ClicouMarchaN() { selectGear(kGearN, &ModularInputQen::TocaMarchaN); }
void QENControlesBus::ClicouMarchaR() { selectGear(kGearR, &ModularInputQen::TocaMarchaR); }

void QENControlesBus::selectGear(int gear, void (ModularInputQen::*command)()) {
    if (!isModular()) {
        selectClassicGear(gear);
        return;
    }
    if (!onibusLigado || ehCambioManual) return;
    if (scriptInputModular) (*scriptInputModular.*command)();
    if (usarInputT1 && scriptInputModularT1) (*scriptInputModularT1.*command)();
}

void QENControlesBus::setUpGearbox() {
    // A bus that is only ever automatic keeps the gearbox its package came with.
    if (!ehCambioManual && ehSoAutomatico) return;
    for (const auto& vehicle : modularVehicles()) {
        vehicle->clutch.type = ClutchType::TorqueConverter;
        vehicle->gearbox.type = ehCambioManual ? GearboxType::Manual : GearboxType::Automatic;
        // A manual gearbox changes only the two types above. Ratios and shift points stay as the
        // vehicle has them.
        if (ehCambioManual) continue;
        // The first pass may add the component and the next one then finds it, so both vehicles
        // get the same values.
        const QenAlteraModularManualPraAutomatico& wanted = automaticGearbox();
        vehicle->clutch.lockRpm = wanted.clutchLockRPM;
        vehicle->clutch.lockRatioBias = wanted.clutchRatioBias;
        vehicle->gearbox.forwardRatios = wanted.fwdGearRatios;
        vehicle->gearbox.reverseRatios = wanted.revGearRatios;
        vehicle->gearbox.automaticTransitionTime = wanted.gearTransitionTime;
        vehicle->gearbox.automaticShiftInterval = wanted.shiftInterval;
        vehicle->gearbox.automaticGearDownRpm = wanted.gearDownRPM;
        vehicle->gearbox.automaticGearUpRpm = wanted.gearUpRPM;
        vehicle->gearbox.automaticStartGear = wanted.startGear;
        vehicle->gearbox.automaticSecondGearMinSpeed = wanted.nextGearMinSpeed;
    }
}

/// The bus's own values, or else shift points that suit its RPM gauge.
const QenAlteraModularManualPraAutomatico& QENControlesBus::automaticGearbox() {
    if (const auto own = object().get<QenAlteraModularManualPraAutomatico>()) return *own;
    auto& added = object().add<QenAlteraModularManualPraAutomatico>();
    const auto shareOfGauge = [&](float share, float fallback) {
        // Without a usable gauge maximum the product is not above 1 and the component's own
        // default stays. A maximum of 3000 gives 1200 for shifting down and 2550 for shifting up.
        return share * PNRPMmaxRPM > 1 ? share * PNRPMmaxRPM : fallback;
    };
    added.gearDownRPM = shareOfGauge(0.4f, added.gearDownRPM);
    added.gearUpRPM = shareOfGauge(0.85f, added.gearUpRPM);
    return added;
}

std::array<Renderers*, 8> QENControlesBus::leverPositions() {
    // The order must follow busMarchaManual from -1: reverse, neutral, then 1 to 6.
    return {&cambioAGBR, &cambioAGBN, &cambioAGB1, &cambioAGB2, &cambioAGB3, &cambioAGB4, &cambioAGB5, &cambioAGB6};
}

void QENControlesBus::AtualizaCambioManual() {
    if (!animarCambioManual) return;
    int gear = -1;
    // The counter advances at every position because its comparison comes before the &&. With
    // busMarchaManual at 2, the fourth entry, cambioAGB2, is shown and the others are hidden.
    for (const Renderers* position : leverPositions()) show(*position, gear++ == busMarchaManual && ehCambioManual);
    // For an automatic bus a single pass hides the whole lever and then switches this method off.
    animarCambioManual = ehCambioManual;
}

std::array<Ref<Renderer>, 6> QENControlesBus::selectorButtons() const {
    return {cambioAAUDXON, cambioAAUDXOFF, cambioAAUNXON, cambioAAUNXOFF, cambioAAURXON, cambioAAURXOFF};
}

void QENControlesBus::AtualizaCambioAutomatico() {
    if (!ehCambioManual) return;
    show(cambioAAUBASE, false);
    for (const auto& button : selectorButtons()) show(button, false);
}

void QENControlesBus::showSelectedGear() {
    // In each pair exactly one mesh is visible, so the button of the current NDR looks lit and the
    // other two unlit.
    if (!animarCambioAutomatico || ehCambioManual) return;
    const auto showButton = [&](int gear, const Ref<Renderer>& lit, const Ref<Renderer>& unlit) {
        show(lit, NDR == gear);
        show(unlit, NDR != gear);
    };
    showButton(kGearD, cambioAAUDXON, cambioAAUDXOFF);
    showButton(kGearN, cambioAAUNXON, cambioAAUNXOFF);
    showButton(kGearR, cambioAAURXON, cambioAAURXOFF);
}

} // namespace vantor

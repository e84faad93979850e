/*
 * Hands the driver's commands to up to two classic vehicles on each frame, with the bus deciding
 * the throttle's sign and the handbrake. Enabling needs a vehicle, given or found on the same
 * object; otherwise the component logs an error and destroys itself.
 */
#include "controls/bridges/VehicleStandardInputQen.h"

#include "bus/QENControlesBus.h"
#include "controls/QenMobileControls.h"
#include "core/QENCONTROL.h"
#include "platform/files/Log.h"
#include "platform/vehicle/classic/ClassicVehicle.h"

namespace vantor {

void VehicleStandardInputQen::onEnable() {
    if (!target) target = object().get<ClassicVehicle>();
    // Looked up again at each enabling, so unlike target, a link set beforehand is replaced.
    scriptQenControlesBus = object().get<QENControlesBus>();
    if (target) return;
    Log::error("O VehicleStandarInputQen nao achou o controller no {}", object().name());
    destroy();
}

void VehicleStandardInputQen::onFrame() {
    // Returning here writes nothing, so the vehicles are not reset to zero input.
    if (!QENCONTROL::allowGameInput) return;
    // A classic vehicle reads a wheel only through the named axes.
    if (QenMobileControls::usesWheelScheme()) QenMobileControls::tipoControleEscolhido = tdsControles::volanteGenerico;
    steerInput = QenMobileControls::inputVolante;
    brakeInput = QenMobileControls::inputFreio;
    throttleInput = QenMobileControls::inputAcelerador;

    const Ref<QENControlesBus>& bus = scriptQenControlesBus;
    for (const auto& vehicle : {target, targetT1}) {
        if (!vehicle) continue;
        vehicle->steerInput = steerInput;
        vehicle->brakeInput = brakeInput;
        vehicle->handbrakeInput = handbrakeInput;
        // signedThrottle dereferences the bus, hence the check; without a bus the vehicle's
        // throttle is left alone.
        if (bus) vehicle->throttleInput = signedThrottle();
    }
    handbrakeInput = float(bus && (bus->freioDeMaoAtivado || (bus->temAnjoDaGuarda && bus->temPortaAberta)));
}

float VehicleStandardInputQen::signedThrottle() const {
    const QENControlesBus& bus = *scriptQenControlesBus;
    if (!bus.onibusLigado || bus.NDR == kGearN) return 0;
    // Negative input is cut to 0 before the sign is applied: 0.6 becomes -0.6 in reverse, while
    // -0.6 gives no drive.
    return std::max(throttleInput, 0.0f) * (bus.NDR == kGearR ? -1.0f : 1.0f);
}

} // namespace vantor

// The steering wheel, the needles that turn between markers, and the exhaust.
#include "bus/BusController.h"

#include "platform/scene/Object.h"
#include "platform/vehicle/classic/ClassicVehicle.h"

namespace vantor {

namespace {

constexpr float kModularTopKmh = 120;

Quat poseOf(const Ref<Object>& object) { return object ? object->localRotation() : Quat(); }

} // namespace

// A top of zero or less yields 0, which avoids dividing by an engine or vehicle limit that is not
// set.
float BusController::gaugeFraction(float value, float top) { return top > 0 ? clamp01(value / top) : 0; }

// The start pose is read from the needle itself, so this has to run before poseMarkerNeedles turns
// it; later, the turned pose would be taken as the start.
void BusController::recordNeedlePoses() {
    speedNeedlePoses_ = {poseOf(pntVelocidade.object[Completo]), poseOf(pntVelocidadeMeio), poseOf(pntVelocidadeMax)};
    rpmNeedlePoses_ = {poseOf(pntRPM.object[Completo]), poseOf(pntRPMMeio), poseOf(pntRPMMax)};
}

void BusController::turnSteeringWheels(float degrees) {
    // Only z changes; the x and y angles held in the field are kept.
    volanteRotacionadoEulerAngles.z = degrees;
    for (const auto& wheel : transformVolante) {
        if (wheel) wheel->setLocalEuler(volanteRotacionadoEulerAngles);
    }
}

void BusController::poseMarkerNeedles() {
    const auto pose = [](const BusLamp& needle, const NeedlePoses& poses, float fraction) {
        // The sweep has two halves meeting at the middle marker, so the needle passes through it
        // and cannot take a shorter way round. A fraction of 0.75 lies halfway from middle to
        // maximum.
        const Quat relativeRotation = fraction <= 0.5f ? slerp(poses.start, poses.middle, fraction * 2)
                                                       : slerp(poses.middle, poses.maximum, fraction * 2 - 1);
        for (const auto& each : needle.object) {
            if (each) each->setLocalRotation(relativeRotation);
        }
    };
    const float speedFactor = isModular() || !scriptDirigivel
                                  ? speedkmh / kModularTopKmh
                                  : gaugeFraction(scriptDirigivel->speed(), scriptDirigivel->maxSpeedForward);
    const float rpmFactor = gaugeFraction(busRPM, busMaxRPM);
    pose(pntVelocidade, speedNeedlePoses_, speedFactor);
    pose(pntRPM, rpmNeedlePoses_, rpmFactor);
}

// The floor of 0.3 holds up to a throttle of 0.1: a running engine gives 9 at rest and 90 at full
// throttle.
float BusController::exhaustRate() const { return motorLigado ? std::max(busAcelerador * 3, 0.3f) * 30 : 0; }

} // namespace vantor

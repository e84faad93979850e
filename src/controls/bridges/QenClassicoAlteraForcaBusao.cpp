/*
 * Rewrites a classic vehicle's limits to suit the gear that its audio simulates. The base class
 * looks up both components at creation and hands the gear to applyGear on each frame. Both
 * subclasses read the vehicle's own limits in onStart, because applyGear later overwrites those
 * same settings.
 */
#include "controls/bridges/QenClassicoAlteraForcaBusao.h"

#include "platform/vehicle/classic/ClassicVehicle.h"
#include "sound/VehicleAudioQen.h"

namespace vantor {

void ClassicGearForces::onCreate() {
    if (!scriptController) scriptController = object().get<ClassicVehicle>();
    if (!scriptAudio) scriptAudio = object().get<VehicleAudioQen>();
}

void ClassicGearForces::onFrame() {
    if (scriptController && scriptAudio) applyGear(scriptAudio->simulatedGear());
}

void QenClassicoAlteraForcaBusao::onStart() {
    if (!scriptController) return;
    // Must precede applyGear, which replaces the very values that the tables are derived from.
    if (autoGenerateRatios) generateTables();
    applyGear(1);
}

void QenClassicoAlteraForcaBusao::generateTables() {
    if (gearRatios.empty()) gearRatios = {3, 2, 1.5f, 1.1f, 0.84f, 0.7f};
    if (forceCurveShapes.empty()) forceCurveShapes = {0.02f, 0.08f, 0.1f, 0.2f, 0.2f, 0.2f};
    maxDriveForces.clear();
    maxSpeedForwards.clear();
    // A shorter gear trades speed for force: from a force of 1000 and a speed of 60, ratio 3 gives
    // 3000 and 20.
    for (const float ratio : gearRatios) {
        maxDriveForces.push_back(scriptController->maxDriveForce * ratio);
        maxSpeedForwards.push_back(scriptController->maxSpeedForward / ratio);
    }
}

void QenClassicoAlteraForcaBusao::applyGear(int gear) {
    const auto take = [gear](const std::vector<float>& table, float& setting) {
        // Each table is checked against its own length, so a short one keeps its last setting
        // while the others still change.
        if (gear >= 1 && gear <= std::ssize(table)) setting = table[gear - 1];
    };
    take(maxDriveForces, scriptController->maxDriveForce);
    take(maxSpeedForwards, scriptController->maxSpeedForward);
    take(forceCurveShapes, scriptController->forceCurveShape);
}

void QenClassicoAlteraForcaBusao2::onStart() {
    if (!scriptController) return;
    // Saved even without automated limits, since applyGear restores them outside gears 1 and 2.
    fullForce_ = scriptController->maxDriveForce;
    fullSpeed_ = scriptController->maxSpeedForward;
    if (!useAutomatedLimits) return;
    maxDriveForceGear1 = 0.7f * fullForce_;
    maxSpeedForwardGear1 = 0.8f * fullSpeed_;
    maxDriveForceGear2 = 0.8f * fullForce_;
    maxSpeedForwardGear2 = 0.9f * fullSpeed_;
}

void QenClassicoAlteraForcaBusao2::applyGear(int gear) {
    const auto pick = [gear](float first, float second, float other) {
        return gear == 1 ? first : (gear == 2 ? second : other);
    };
    scriptController->maxDriveForce = pick(maxDriveForceGear1, maxDriveForceGear2, fullForce_);
    scriptController->maxSpeedForward = pick(maxSpeedForwardGear1, maxSpeedForwardGear2, fullSpeed_);
}

} // namespace vantor

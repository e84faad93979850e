#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace vantor {

class ClassicVehicle;
class VehicleAudioQen;

/// Gives a classic vehicle the feel of gears, by following the gear that its audio simulates.
class ClassicGearForces : public Component {
public:
    // Both are taken from the same object when empty.
    Ref<ClassicVehicle> scriptController;
    Ref<VehicleAudioQen> scriptAudio;

private:
    virtual void applyGear(int gear) = 0;

    void onCreate() final;
    void onFrame() final;
};

/// With a table for each gear. At rest, in reverse and past the tables, the last values stay.
class QenClassicoAlteraForcaBusao : public ClassicGearForces {
public:
    bool autoGenerateRatios = true; ///< Derives forces and speeds from the ratios and the vehicle's own values.
    std::vector<float> gearRatios;
    std::vector<float> maxDriveForces;
    std::vector<float> maxSpeedForwards;
    std::vector<float> forceCurveShapes;

private:
    void onStart() override;
    void applyGear(int gear) override;
    void generateTables();
};

/// With limits for the first two gears only.
class QenClassicoAlteraForcaBusao2 : public ClassicGearForces {
public:
    bool useAutomatedLimits = true;
    float maxDriveForceGear1 = 0;
    float maxSpeedForwardGear1 = 0;
    float maxDriveForceGear2 = 0;
    float maxSpeedForwardGear2 = 0;

private:
    void onStart() override;
    void applyGear(int gear) override;

    float fullForce_ = 0;
    float fullSpeed_ = 0;
};

} // namespace vantor

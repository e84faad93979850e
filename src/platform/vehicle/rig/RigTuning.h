#pragma once

#include "platform/vehicle/rig/RigLayout.h"

namespace vantor {

class ModularVehicle;
class Wheel;

/// How a kind of vehicle goes and rides.
struct KindTuning {
    float topSpeed;       ///< m/s in top gear at the governed revs.
    float torquePerTonne; ///< N m of the engine.
    float rideFrequency;  ///< Hz.
    float airDrag;        ///< N per (m/s) squared.
    float reverseSpeed;   ///< m/s, of the classic rig.
};
const KindTuning& tuningOf(VehicleKind kind);

/// What follows from an axle's place in the layout.
struct AxleTuning {
    float load = 0; ///< kg at rest.
    float steerRatio = 0;
    bool front = false; ///< It leads the first section.
};

struct SectionTuning {
    std::vector<AxleTuning> axles;
    float load = 0;   ///< kg on all its axles.
    float pivotZ = 0; ///< The middle of its fixed axles.
    float maxSteerAngle = 0;
};
std::vector<SectionTuning> tuneSections(const RigLayout& layout);

float totalMass(const RigLayout& layout);
/// Sets a wheel's size, springs and tyre. Gives the share of its travel that the vehicle's weight takes up.
float tuneWheel(Wheel& wheel, VehicleKind kind, const AxleLayout& axle, const AxleTuning& tuning);
void tuneDrivetrain(ModularVehicle& vehicle, const RigLayout& layout);
void tuneBrakes(ModularVehicle& vehicle, const SectionLayout& section, const SectionTuning& tuning);

inline constexpr float kBrakingDeceleration = 5.6f; ///< m/s2 at full pedal, empty.

} // namespace vantor

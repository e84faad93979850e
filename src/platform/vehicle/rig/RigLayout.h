#pragma once

#include "platform/scene/Object.h"

namespace vantor {

/// Picks the engine, the gearing and the springs.
enum class VehicleKind { CityBus, Coach, Minibus, Truck };

struct AxleLayout {
    float z = 0; ///< In its section's space.
    bool steered = false;
    bool driven = false;
    float track = 2.1f;  ///< m between the two tyres' middles.
    float radius = 0.5f; ///< m.
    /// Optional holders of the wheel models, which get the spin, steer and travel.
    Ref<Object> leftVisual;
    Ref<Object> rightVisual;
};

/// One rigid body. Places are in its object's space, where the road is at y = `RigLayout::groundY`.
struct SectionLayout {
    Ref<Object> object; ///< A rear section may be a child of the first; give each its box collider.
    float mass = 12000; ///< kg, empty.
    Vec3 centerOfMass{0, 1, 0};
    std::vector<AxleLayout> axles; ///< Front to back.
    Vec3 hitch;                    ///< Of a rear section: where it is joined to the one ahead.
};

/// All that has to be said about a vehicle for it to drive well.
struct RigLayout {
    VehicleKind kind = VehicleKind::CityBus;
    std::vector<SectionLayout> sections; ///< Front to back.
    float groundY = 0;
    float turningCircle = 21; ///< m across, at the outer front wheel.
};

} // namespace vantor

#pragma once

// Turns a bus's kit into the bus that the player drives. Each step is in the file of its name.

#include "content/buses/BusKit.h"

namespace vantor {

class BusController;
class QENControlesBus;
struct BusSoundPlan;
struct RigLayout;

/// Call while a scene or template is being built: everything is wired before its create step.
void buildPlayerBus(Object& root, const BusKit& kit);

/// The objects that the steps hang things on.
struct BusChassis {
    const BusKit& kit;
    Object& root;
    /// By section; the first body is the root.
    std::vector<Ref<Object>> bodies, looseParts;
    /// By axle.
    std::vector<Ref<Object>> leftPivots, rightPivots;

    const BusDescription& bus() const { return kit.bus(); }
};

/// The models, wheels and bellows.
BusChassis addBusModels(Object& root, const BusKit& kit);
/// The rigid bodies and their colliders.
RigLayout addBusBodies(const BusChassis& chassis, BusController& controller);
/// Those, and both rigs with the component that keeps one of them.
void addBusRigs(const BusChassis& chassis, QENControlesBus& controller);
void addBusLights(const BusChassis& chassis, BusController& controller);
void addSteeringAndNeedleMarkers(const BusChassis& chassis, BusController& controller);
/// Those, the camera's anchors, the mirror cameras and the driver.
void addDriverView(const BusChassis& chassis, BusController& controller);
void addDoorsAndPlaces(const BusChassis& chassis, QENControlesBus& controller);
BusSoundPlan soundPlanOf(const BusDescription& bus);

} // namespace vantor

#pragma once

#include "platform/physics/Joint.h"
#include "platform/vehicle/classic/ClassicVehicle.h"
#include "platform/vehicle/modular/ModularVehicle.h"
#include "platform/vehicle/rig/RigLayout.h"

/// Turns a layout into a well-tuned vehicle: springs, dampers, brakes, tyres, steering and engine all follow from the
/// masses and the axles. Call `addRigBodies`, then add either rig or both (and remove one before the first step).
namespace vantor {

/// Gives each section its body, and each behind the first a `SectionContacts`, so that the first hears them all. Gives
/// the joints, each on the section ahead of its hitch and anchored in that one's space.
std::vector<Ref<ConfigurableJoint>> addRigBodies(const RigLayout& layout);

struct ModularRig {
    std::vector<Ref<ModularVehicle>> controllers; ///< One a section. Drive the first: the others follow it.
    Ref<ModularVehicle> driven;                   ///< The one whose engine turns wheels: read this one's state.
    std::vector<Ref<Object>> wheelRoots;          ///< One a section, holding its wheel colliders.
    std::vector<Ref<ModularWheel>> leftWheels;    ///< Front to back, over all the sections.
    std::vector<Ref<ModularWheel>> rightWheels;
};
ModularRig addModularRig(const RigLayout& layout);

struct ClassicRig {
    /// One a section; each needs the inputs. Their wheels go axle by axle, right before left.
    std::vector<Ref<ClassicVehicle>> controllers;
    std::vector<Ref<Object>> wheelRoots;
};
ClassicRig addClassicRig(const RigLayout& layout);

} // namespace vantor

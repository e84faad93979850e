#pragma once

#include <string_view>
#include <vector>

#include "platform/vehicle/rig/RigLayout.h"

namespace vantor {

/// The layout of one base bus. Every z counts from the middle of the main body, and a mod may move all of them.
struct BaseBusPlan {
    enum Role { Trailing = 0, Steered = 1, Driven = 2, SteeredAndDriven = Steered | Driven };
    struct Axle {
        float z;
        Role role;
    };
    struct Section {
        float front, rear;
        std::vector<Axle> axles;
        float hitch = 0; ///< Of a rear section.
    };

    std::string_view value; ///< Of a mod's "template" key.
    std::vector<Section> sections;
    VehicleKind kind = VehicleKind::CityBus;
};

const std::vector<BaseBusPlan>& baseBusPlans();

} // namespace vantor

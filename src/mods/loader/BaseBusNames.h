/*
 * Maps the template names that a mod may write to the template resources that a bus is
 * instantiated from; createBaseBus searches the table by `value` and loads the `resource` of the
 * match.
 */
#pragma once

#include <string_view>

namespace vantor {

/// A value of a mod's "template" key, and the chassis that it picks.
struct BaseBusName {
    std::string_view value;
    std::string_view resource;
};

// The search takes the first equal value, so a duplicate further down would not be reached. "4x2"
// also serves a mod without the key.
inline constexpr BaseBusName kBaseBusNames[] = {
    {"4x2", "baseBusMod4x2"},
    {"4x4", "baseBusMod4x4"},
    {"4x2_forward", "baseBusMod4x2forwarddrive"},
    {"6x2", "baseBusMod6x2"},
    {"6x2_nodirectional", "baseBusMod6x2semdirecional"},
    {"8x2", "baseBusMod8x2"},
    {"8x2_nodirectional", "baseBusMod8x2semdirecional"},
    {"articulated_pusher", "baseBusModArticPusher"},
    {"articulated_puller", "baseBusModArticPuller"},
    {"articulated_pusher_double", "baseBusModArticUDA"},
    {"biarticulated", "baseBusModBiartic"},
    {"truck_4x2_2", "baseBusModCarreta4x2_2eixost1"},
    {"truck_4x2_3", "baseBusModCarreta4x2_3eixost1"},
    {"truck_6x2_2", "baseBusModCarreta6x2_2eixost1"},
    {"truck_6x2_3", "baseBusModCarreta6x2_3eixost1"},
    {"truck_6x4_2", "baseBusModCarreta6x4_2eixost1"},
    {"truck_6x4_3", "baseBusModCarreta6x4_3eixost1"},
};

} // namespace vantor

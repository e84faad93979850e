/*
 * Holds the table of axle and section layouts that the base buses are built from. Small helpers
 * turn the roles of a few axles into sections of fixed length, and the table strings one to three
 * sections together, foremost first. Forward is +z, and a rear section keeps the origin of the
 * first.
 */
#include "content/mods/BaseBusPlans.h"

namespace vantor {
namespace {

using enum BaseBusPlan::Role;
using Role = BaseBusPlan::Role;
using Section = BaseBusPlan::Section;

// The body runs from 6 to -6, and the wheelbase is 3.4 + 2.6 = 6.
Section twoAxles(Role front, Role rear) { return {6, -6, {{3.4f, front}, {-2.6f, rear}}}; }
Section threeAxles(Role tag) { return {7, -7, {{4.3f, Steered}, {-2.3f, Driven}, {-3.8f, tag}}}; }
Section fourAxles(Role tag) { return {7, -7, {{4.6f, Steered}, {3.1f, Steered}, {-2.4f, Driven}, {-3.9f, tag}}}; }

Section leading(Role rear) { return {5.7f, -3.8f, {{3.2f, Steered}, {-2.6f, rear}}}; }
// The leading section ends at -3.8 and this one starts at -5. The hitch at -4.4 is the middle of
// that gap, so a change to either end should move it too.
Section following(Role axle) { return {-5, -12, {{-8.9f, axle}}, -4.4f}; }

Section tractor() { return {3.2f, -2.8f, {{1.8f, Steered}, {-1.9f, Driven}}}; }
Section tractor(Role third) { return {3.2f, -3.6f, {{1.8f, Steered}, {-1.4f, Driven}, {-2.8f, third}}}; }
Section semiTrailer(int axles) {
    Section trailer{0, -13, {}, -1.3f};
    // Adds the axles from front to back. The last stays at -10.6 and further ones go ahead of it,
    // 1.3 apart: three axles give -8, -9.3 and -10.6.
    for (int ahead = axles - 1; ahead >= 0; --ahead) trailer.axles.push_back({-10.6f + 1.3f * float(ahead), Trailing});
    return trailer;
}

} // namespace

const std::vector<BaseBusPlan>& baseBusPlans() {
    using enum VehicleKind;
    // Built on the first call and kept until the program ends, so callers may hold references to
    // single plans.
    static const std::vector<BaseBusPlan> plans{
        {"4x2", {twoAxles(Steered, Driven)}},
        {"4x4", {twoAxles(SteeredAndDriven, Driven)}},
        {"4x2_forward", {twoAxles(SteeredAndDriven, Trailing)}},
        {"6x2", {threeAxles(Steered)}, Coach},
        {"6x2_nodirectional", {threeAxles(Trailing)}, Coach},
        {"8x2", {fourAxles(Steered)}, Coach},
        {"8x2_nodirectional", {fourAxles(Trailing)}, Coach},
        {"articulated_pusher", {leading(Trailing), following(Driven)}},
        {"articulated_puller", {leading(Driven), following(Trailing)}},
        {"articulated_pusher_double", {leading(Trailing), {-5, -15, {{-10.2f, Driven}, {-11.7f, Steered}}, -4.4f}}},
        {"biarticulated",
         {leading(Driven), {-5, -10.4f, {{-9.2f, Trailing}}, -4.4f}, {-11.6f, -19, {{-15.8f, Trailing}}, -11}}},
        {"truck_4x2_2", {tractor(), semiTrailer(2)}, Truck},
        {"truck_4x2_3", {tractor(), semiTrailer(3)}, Truck},
        {"truck_6x2_2", {tractor(Trailing), semiTrailer(2)}, Truck},
        {"truck_6x2_3", {tractor(Trailing), semiTrailer(3)}, Truck},
        {"truck_6x4_2", {tractor(Driven), semiTrailer(2)}, Truck},
        {"truck_6x4_3", {tractor(Driven), semiTrailer(3)}, Truck},
    };
    return plans;
}

} // namespace vantor

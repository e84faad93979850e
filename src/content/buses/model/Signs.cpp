// The surfaces that show the line and the destination.
#include <fmt/format.h>

#include "content/buses/model/BusModelSteps.h"

namespace vantor::coachwork {

void addSigns(BusModel& model, const Hull& hull) {
    const BusDescription& bus = hull.bus;
    BusSection& out = model.sections[size_t(hull.section)];
    const auto sign = [&](const std::string& name, View view, const Outline& outline, float lift = 0.012f) {
        // The name picks the material: "front sign TDE1" contains "TDE" and gets the Sign finish,
        // while "front route TDL1" falls to Card. Renaming a sign can therefore change its look.
        const bool electronic = name.find("TDE") != name.npos;
        out.part(name, electronic ? Finish::Sign : Finish::Card, Placement::Loose) +=
            hull.skin().decal(view, outline, lift);
    };
    if (hull.hasTail() && model.full()) {
        const float top = bus.glazing.top - 0.04f;
        sign(bus.rollerSigns ? "rear route TDL1" : "rear route TDE2", View::Rear,
             rectangle(0.25f, top - 0.24f, 0.8f, top));
    }
    // A section without a nose ends here, with at most the rear route sign.
    if (!hull.hasNose()) return;

    const float low = bus.glazing.windscreenTop + 0.045f;
    const float high = low + 0.27f;
    // A half width of 1.25 gives 0.87. The rollers then put the route at 0.39 to 0.87 and the
    // destination at -0.87 to 0.35, leaving 0.04 between them.
    const float half = bus.halfWidth() - 0.38f;
    if (bus.rollerSigns) {
        sign("front route TDL1", View::Front, rectangle(half - 0.48f, low, half, high));
        sign("front destination TDL2", View::Front, rectangle(-half, low, half - 0.52f, high));
    } else {
        sign("front sign TDE1", View::Front, rectangle(-half, low, half, high));
    }
    if (!model.full()) return;

    // Cards stand behind the windscreen on the door side, and the side sign hangs in the first saloon window.
    const float shelf = bus.glazing.windscreenBottom + 0.1f;
    sign("route card", View::Front, rectangle(0.06f, shelf, 0.36f, shelf + 0.15f), -0.02f);
    // Steps of 0.115 leave 5 mm between plates 0.11 high, and the third ends 0.34 above the shelf.
    for (int plate = 0; plate < 3; ++plate) {
        const float y = shelf + 0.115f * float(plate);
        sign(fmt::format("destination plate {}", plate + 1), View::Front, rectangle(0.4f, y, 0.84f, y + 0.11f), -0.02f);
    }
    // The side sign begins 0.2 behind the cab or the first door's rear edge, whichever lies
    // further back. The first door is read even for a coach, so the list must not be empty.
    const float front = bus.z(std::max(bus.saloon.cabLength, bus.doors[0].at + bus.doors[0].width / 2) + 0.2f);
    const Outline side = rectangle(front - 1.0f, bus.glazing.sill + 0.03f, front, bus.glazing.sill + 0.2f);
    if (!bus.coach) sign(bus.rollerSigns ? "side roller" : "side sign TDE1", View::Right, side);
}

} // namespace vantor::coachwork

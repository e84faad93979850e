/*
 * Builds the whole bus as plain data in one constructor. The eye is placed first, because the cab,
 * the dashboard and the mirrors are measured from it. Then every section gets its own hull, and
 * the steps read that hull and append shapes to the section's named parts. Coarse models leave the
 * loop early, and parts that stayed empty are dropped at the end.
 */
#include <algorithm>

#include "content/buses/model/BusModelSteps.h"
#include "platform/files/Text.h"

namespace vantor::coachwork {

namespace {

/// The tallest box, from the skirt up to the top of the windows at most, whose sides stay `clear` within the walls.
Bounds roomWithin(const Hull& hull, float clear) {
    constexpr float kStep = 0.05f;
    const BusDescription& bus = hull.bus;
    const float width = bus.halfWidth() - kWallThickness - clear;
    // The wall thickness cancels out: with `clear` at 0.02 a height fits while the hull is at most
    // 2 cm narrower than at its widest.
    const auto fits = [&](float y) { return hull.halfWidthAt(y) - kWallThickness >= width; };
    float bottom = bus.body.skirt;
    while (!fits(bottom) && bottom < bus.glazing.top) bottom += kStep;
    // Starts flat, with top and bottom both at `bottom`, and stays so if no height fits.
    Bounds room{{-width, bottom, bus.rearOf(hull.section)}, {width, bottom, bus.frontOf(hull.section)}};
    for (float y = bottom; y <= bus.glazing.top && fits(y); y += kStep) {
        room.max.y = y;
        // The ends shrink to the tightest height passed, so that the box stays inside at all of
        // them.
        room.max.z = std::min(room.max.z, hull.sideFrontAt(y));
        room.min.z = std::max(room.min.z, hull.sideRearAt(y));
    }
    return room;
}

} // namespace

bool BusPart::isSeenAtRest() const {
    if (finish == Finish::Rain || finish == Finish::Screen) return false;
    if (finish == Finish::Sign || finish == Finish::Card) return name.starts_with("front");
    // The space matters: "wipers AWIPX 10" ends in 0 too.
    if (contains(name, "AWIPX")) return name.ends_with(" 0");
    // "XON" also covers the stalk's XONL and XONR, which leaves its XOFF look visible.
    constexpr const char* kMoved[] = {"XON", "AGB", "PPSDX", "PRPMX"};
    return std::ranges::none_of(kMoved, [&](const char* code) { return contains(name, code); });
}

// The first call for a name settles finish, placement and spot; later calls get the same shape and
// their other arguments are ignored.
Shape& BusSection::part(const std::string& name, Finish finish, Placement placement, const Spot& spot) {
    const auto found = std::ranges::find(parts, name, &BusPart::name);
    if (found != parts.end()) return found->shape;
    // Steps hold on to the returned reference while they add more parts, which a deque allows and
    // a vector would not.
    return parts.emplace_back(BusPart{name, finish, placement, spot, {}}).shape;
}

BusModel::BusModel(const BusDescription& bus, Detail wanted)
    : description(bus), detail(wanted), sections(size_t(bus.sectionCount())) {
    constexpr float kEyeFromWall = 0.62f;
    constexpr Vec3 kGaze{9, 2, 0}; // A little down and to the right: the dials and the far mirror are in view.
    eye = {{kEyeFromWall - bus.halfWidth(), bus.cab.eyeHeight, bus.z(bus.cab.eyeAt)}, kGaze};

    for (int section = 0; section < bus.sectionCount(); ++section) {
        const Hull hull(description, section, !full());
        addBodywork(*this, hull);
        addLamps(*this, hull);
        addSigns(*this, hull);
        addFittings(*this, hull);
        addRunningGear(*this, hull);
        if (!full()) continue;
        addFloor(*this, hull);
        addSaloon(*this, hull);
        addPassengerPaths(*this, hull);
        if (!hull.hasNose()) continue;
        // One beside the seats, and a narrower one that reaches higher.
        for (const float clear : {0.02f, 0.12f}) saloonRooms.push_back(roomWithin(hull, clear));
        addCab(*this, hull);
        addDashboard(*this, hull);
    }
    for (BusSection& section : sections) {
        // Asking for a part creates it, even if nothing is then added. Erasing waits until no step
        // holds a reference any more.
        std::erase_if(section.parts, [](const BusPart& part) { return part.shape.faces.empty(); });
    }
}

} // namespace vantor::coachwork

// The ways that passengers walk between the doors and the aisle.
#include <algorithm>

#include "content/buses/model/BusModelSteps.h"

namespace vantor::coachwork {

namespace {

using Path = std::vector<BusPathPoint>;
using Role = BusPathPoint::Role;

constexpr float kStride = 0.8f;
constexpr float kKerbHeight = 0.12f;

Vec3 inAisle(const BusDescription& bus, float z) { return {0, bus.floorAt(z), z}; }

/// From the lowest step to the aisle.
Path steps(const BusDescription& bus, const BusDescription::Door& door) {
    const float side = door.left ? -1.0f : 1.0f;
    const float z = bus.z(door.at);
    // Just inside the stepwell, but at least 0.25 m from the centre line, so that deep steps do
    // not push the point across the aisle.
    const float top = std::max(bus.halfWidth() - stepwellDepth(bus, door) - 0.1f, 0.25f);
    return {{{side * (bus.halfWidth() - 0.12f), bus.body.skirt + 0.03f, z}},
            {{side * top, bus.floorAt(z), z}},
            {inAisle(bus, z)}};
}

/// Adds the aisle from behind the path's last point back to `toZ`.
void walkBack(Path& path, const BusDescription& bus, float toZ) {
    for (float z = path.back().position.z - kStride; z > toZ; z -= kStride) path.push_back({inAisle(bus, z)});
}

void layWaysIn(BusDoorway& doorway, const BusDescription& bus) {
    const float turnstile = bus.z(bus.saloon.turnstileAt);
    Path path = steps(bus, doorway.door);
    // `at` grows towards the rear, so this holds for a turnstile behind the door. Without one, the
    // first path ends where the steps meet the aisle and the second goes straight on from there.
    const bool meetsTurnstile = bus.saloon.turnstileAt > doorway.door.at;
    if (meetsTurnstile) walkBack(path, bus, turnstile + 0.5f);
    doorway.paths[0] = path;
    // A walker turns shortly before each point, so the turnstile must lie between two.
    if (meetsTurnstile) path.push_back({inAisle(bus, turnstile - 0.2f)});
    walkBack(path, bus, bus.z(bus.body.length) + 0.7f);
    doorway.paths[1] = path;
}

// Compares exits of this section on the same side only. A tie counts as nearest for both doors.
bool isNearestExit(const BusSection& section, const BusDescription& bus, const BusDoorway& doorway, float z) {
    const float distance = std::abs(bus.z(doorway.door.at) - z);
    return std::ranges::none_of(section.doorways, [&](const BusDoorway& other) {
        return other.door.exit && other.door.left == doorway.door.left && std::abs(bus.z(other.door.at) - z) < distance;
    });
}

/// From the end of the aisle at `fromZ` to the pavement.
Path wayOut(const BusSection& section, const BusDescription& bus, const BusDoorway& doorway, float fromZ) {
    const float doorZ = bus.z(doorway.door.at);
    const float direction = sign(fromZ - doorZ);
    Path path;
    // Steps away from the door but inserts at the front, so the path runs towards the door. With
    // the door at z = 2 and `fromZ` at 4.5 it becomes 4.4, 3.6, 2.8.
    for (float z = doorZ + direction * kStride; (fromZ - z) * direction >= 0; z += direction * kStride) {
        if (isNearestExit(section, bus, doorway, z)) path.insert(path.begin(), {inAisle(bus, z), Role::Join});
    }
    // Another exit is nearer to every point on this side, so the path stays empty.
    if (path.empty()) return path;
    const Path down = steps(bus, doorway.door);
    path.insert(path.end(),
                {down[2], {down[1].position, Role::WaitForDoor}, down[0], {doorway.outside, Role::Release}});
    return path;
}

} // namespace

void addPassengerPaths(BusModel& model, const Hull& hull) {
    const BusDescription& bus = hull.bus;
    BusSection& section = model.sections[size_t(hull.section)];
    const float front = hull.hasNose() ? bus.z(bus.saloon.cabLength) : hull.noseAt(0);
    for (BusDoorway& doorway : section.doorways) {
        const float z = bus.z(doorway.door.at);
        // Has to be set before the ways out are laid, since they end at this point.
        doorway.outside = {(doorway.door.left ? -1.0f : 1.0f) * (bus.halfWidth() + 0.4f), kKerbHeight, z};
        if (doorway.door.entry) layWaysIn(doorway, bus);
        if (!doorway.door.exit) continue;
        // Paths 0 and 1 lead in, 2 leads out from the front and 3 from the rear. A door level with
        // the front end of the aisle, or ahead of it, gets no path 2.
        if (front > z) doorway.paths[2] = wayOut(section, bus, doorway, front);
        doorway.paths[3] = wayOut(section, bus, doorway, hull.tailAt(0) + 0.6f);
    }
}

} // namespace vantor::coachwork

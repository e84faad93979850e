// The floor with its levels, and the steps at the doors.
#include <algorithm>

#include "content/buses/model/BusModelSteps.h"

namespace vantor::coachwork {

namespace {

using namespace solids;

constexpr float kGoing = 0.27f; ///< The depth of a step.
constexpr uint32_t kFloorTint = 0x8b9099;
constexpr uint32_t kNosing = 0xf0c020;

// Height of the lowest tread. The step count, the treads and the side walls of a stepwell are all
// measured from it.
float lowestStep(const BusDescription& bus) { return bus.body.skirt + 0.03f; }

// Splits the rise from the lowest tread to the floor into equal steps of at most 0.3 m: a rise of
// 0.34 m gives ceil(1.13) = 2. The minimum of one also keeps stepwell from dividing by zero where
// the floor is no higher than the lowest tread.
int stepCount(const BusDescription& bus, const BusDescription::Door& door) {
    constexpr float kTallestRise = 0.3f;
    return std::max(1, int(std::ceil((bus.floorAt(bus.z(door.at)) - lowestStep(bus)) / kTallestRise)));
}

// Lays an outline flat at height `y`, so callers give rectangles as x and z rather than x and y.
Shape tread(const Outline& outline, float y) { return plate(outline).placed({{0, y, 0}, {90, 0, 0}}); }

/// For a right-hand door.
Shape stepwell(const BusDescription& bus, const BusDescription::Door& door) {
    const float rear = bus.z(door.at) - door.width / 2;
    const float front = rear + door.width;
    const float floor = bus.floorAt(bus.z(door.at));
    const float wall = bus.halfWidth() - kWallThickness;
    const int count = stepCount(bus, door);
    Shape steps;
    // Runs once more than there are steps, because the last pass is the edge of the floor itself
    // and gets a nosing but no tread. With a rise of 0.34 m and two steps, the treads lie 0 and
    // 0.17 m up and the last nosing 0.34 m up.
    for (int i = 0; i <= count; ++i) {
        const float y = lerp(lowestStep(bus), floor, float(i) / float(count));
        const float edge = wall - kGoing * float(i);
        // Raised 4 mm so that the nosing does not coincide with the tread under it.
        steps += tread(rectangle(edge - 0.045f, rear, edge, front), y + 0.004f).painted(kNosing);
        if (i == count) break;
        steps += tread(rectangle(edge - kGoing, rear, edge, front), y).painted(tint::steel, trimAtlas::treadPlate);
        const float next = lerp(lowestStep(bus), floor, float(i + 1) / float(count));
        steps += block({edge - kGoing - 0.01f, y, rear}, {edge - kGoing, next, front}).painted(tint::plastic);
    }
    for (float z : {rear - 0.01f, front}) {
        steps += block({wall - kGoing * float(count), lowestStep(bus), z}, {wall, floor, z + 0.01f}).painted(0x666a72);
    }
    return steps;
}

/// Steps in the aisle and a wall beside them, where the floor rises towards the rear.
Shape riser(const BusDescription& bus, float z) {
    // Samples the floor 1 cm either side of `z`, since the level changes at `z` itself. A floor
    // that stays level or drops towards the rear yields an empty shape.
    const float low = bus.floorAt(z + 0.01f);
    const float high = bus.floorAt(z - 0.01f);
    if (high <= low) return {};
    const float half = bus.halfWidth() - kWallThickness;
    const bool overWheels = std::ranges::any_of(
        bus.axles, [&](const auto& axle) { return std::abs(bus.z(axle.at) - z) < bus.archRadius(); });
    const float inner = bus.halfWidth() - kWellDepth;
    // Near a wheel the outer walls start at the top of the arch instead of the lower floor. The
    // cap 1 mm under `high` keeps the block from turning upside down where the arch is taller than
    // the upper floor.
    const float outerLow = overWheels ? std::min(std::max(low, bus.archTop()), high - 0.001f) : low;
    const Shape outer = block({inner, outerLow, z - 0.01f}, {half, high, z}).onBothSides();
    Shape shape = (block({-inner, low, z - 0.01f}, {inner, high, z}) + outer).painted(0x666a72);
    shape += tread(rectangle(-0.3f, z - 0.05f, 0.3f, z), high + 0.004f).painted(kNosing);
    // A rise of 0.25 m or more gets one extra step at half height, so 0.3 m becomes two of 0.15 m.
    if (high - low < 0.25f) return shape;
    const float middle = (low + high) / 2;
    shape += block({-0.28f, low, z}, {0.28f, middle, z + kGoing}).painted(kFloorTint, trimAtlas::floor);
    return shape + tread(rectangle(-0.28f, z + kGoing - 0.05f, 0.28f, z + kGoing), middle + 0.004f).painted(kNosing);
}

} // namespace

// Measured inwards from the outer side of the bus, hence the wall thickness. It must match the
// innermost edge in stepwell, or the hole cut by addFloor would not meet the steps.
float stepwellDepth(const BusDescription& bus, const BusDescription::Door& door) {
    return kWallThickness + kGoing * float(stepCount(bus, door));
}

void addFloor(BusModel& model, const Hull& hull) {
    constexpr float kTile = 1.2f;
    const BusDescription& bus = hull.bus;
    Shape& out = model.sections[size_t(hull.section)].furniture();
    const float half = bus.halfWidth();

    std::vector<float> seams{bus.frontOf(hull.section), bus.rearOf(hull.section)};
    // A change of level has to be a seam, so that no tile spans two heights.
    for (float at : {bus.saloon.cabLength, bus.saloon.rearFloorAt}) {
        if (at <= 0 || !hull.holds(at)) continue;
        seams.push_back(bus.z(at));
        out += riser(bus, bus.z(at));
    }
    for (float z = bus.rearOf(hull.section) + kTile; z < bus.frontOf(hull.section); z += kTile) seams.push_back(z);
    std::ranges::sort(seams);

    Shape tiles;
    for (size_t i = 0; i + 1 < seams.size(); ++i) {
        // Seams may coincide, for example where a regular one falls on a change of level; the
        // empty strip between them is dropped.
        if (seams[i + 1] - seams[i] < 1e-3f) continue;
        // Asks at the middle of the strip, as the height is ambiguous at a seam.
        const float y = bus.floorAt((seams[i] + seams[i + 1]) / 2);
        tiles += tread(rectangle(0, seams[i], half, seams[i + 1]), y).onBothSides();
    }
    // Darker under the seats than in the aisle.
    Shape floor = tiles.painted(kFloorTint, trimAtlas::floor)
                      .changed([&](Shape::Corner& corner) {
                          // Corners on the centre line keep their colour and the others are
                          // halved, which shades each tile from aisle to wall. This has to precede
                          // the cuts, which bring in corners between the two.
                          if (corner.position.x != 0) corner.colour *= Vec4(0.5f, 0.5f, 0.5f, 1);
                      })
                      .cutOut(View::Top, hull.planAt(bus.saloon.floor, kWallThickness / 2));

    for (const BusDescription::Axle& axle : bus.axles) {
        const float z = bus.z(axle.at);
        if (bus.floorAt(z) > bus.archTop()) continue;
        // Reaches out to x = 2, past the side of the bus, so that no strip of floor is left along
        // the wall.
        const Outline well = rectangle(half - kWellDepth, z - bus.archRadius(), 2, z + bus.archRadius());
        floor.cutOut(View::Top, well);
        floor.cutOut(View::Top, mirrored(well));
    }
    for (const BusDescription::Door& door : bus.doors) {
        if (!hull.holds(door.at)) continue;
        const float z = bus.z(door.at);
        const Outline well = rectangle(half - stepwellDepth(bus, door), z - door.width / 2, 2, z + door.width / 2);
        floor.cutOut(View::Top, door.left ? mirrored(well) : well);
        out += door.left ? stepwell(bus, door).mirrored() : stepwell(bus, door);
    }
    out += floor;
}

} // namespace vantor::coachwork

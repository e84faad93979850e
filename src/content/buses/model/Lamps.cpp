// The lamp clusters, pressed onto the curved body.
#include "content/buses/model/BusModelSteps.h"

namespace vantor::coachwork {

namespace {

constexpr float kHousingLift = 0.006f;
// Twice the lift of the housing, so that a lens lies in front of the housing it overlaps.
constexpr float kLensLift = 0.012f;
constexpr const char* kBlinker = "blinker"; ///< Stands for the blinker of whichever side is being made.

// `lamp` names the light that switches the lens, or is kBlinker until press knows the side.
struct Lens {
    std::string lamp;
    Outline outline;
    AtlasRegion region;
};

/// The lamps of the bus's right half.
struct Cluster {
    std::vector<Outline> housings;
    std::vector<Lens> lenses;
};

Cluster headlamps(const BusDescription& bus, int steps) {
    const float w = bus.halfWidth();
    // Takes the lower of the two heights so that the lamps stay below the windscreen. With a skirt
    // at 0.3 m and a windscreen from 1.1 m, that is min(0.68, 0.58) = 0.58 m.
    const float y = std::min(bus.body.skirt + 0.38f, bus.glazing.windscreenBottom - 0.52f);
    // Fewer corners for the simpler model: `steps` is 3 or 0, which gives 15 or 6.
    const auto disc = [&](float x, float up, float radius) { return circle({x, y + up}, radius, 6 + 3 * steps); };
    if (bus.body.headlamps == "swept") {
        return {{rounded({{w - 0.7f, y}, {w - 0.07f, y - 0.01f}, {w - 0.012f, y + 0.34f}, {w - 0.58f, y + 0.18f}},
                         0.05f, steps)},
                {{"lights_ext_low_beam", disc(w - 0.29f, 0.1f, 0.075f), trimAtlas::headlamp},
                 {"lights_ext_high_beam", disc(w - 0.47f, 0.08f, 0.06f), trimAtlas::headlamp},
                 {kBlinker,
                  {{w - 0.18f, y + 0.03f}, {w - 0.085f, y + 0.03f}, {w - 0.05f, y + 0.25f}, {w - 0.18f, y + 0.21f}},
                  trimAtlas::amberLens},
                 {"lights_int_elec_on",
                  {{w - 0.56f, y + 0.15f}, {w - 0.04f, y + 0.285f}, {w - 0.035f, y + 0.312f}, {w - 0.55f, y + 0.172f}},
                  trimAtlas::ceilingLamp}}};
    }
    if (bus.body.headlamps == "band") {
        return {{rounded(rectangle(w - 0.66f, y, w - 0.03f, y + 0.23f), 0.06f, steps)},
                {{"lights_ext_low_beam", disc(w - 0.33f, 0.13f, 0.075f), trimAtlas::headlamp},
                 {"lights_ext_high_beam", disc(w - 0.53f, 0.13f, 0.075f), trimAtlas::headlamp},
                 {kBlinker, rounded(rectangle(w - 0.21f, y + 0.05f, w - 0.06f, y + 0.2f), 0.03f, steps),
                  trimAtlas::amberLens},
                 {"lights_int_elec_on", rectangle(w - 0.6f, y + 0.02f, w - 0.25f, y + 0.04f), trimAtlas::ceilingLamp}}};
    }
    // Any other style gets round lamps, each with its own housing. The lens radii are 14 to 20 mm
    // smaller, which leaves a rubber rim.
    return {{disc(w - 0.34f, 0.12f, 0.11f), disc(w - 0.57f, 0.07f, 0.095f), disc(w - 0.16f, 0.24f, 0.07f),
             disc(w - 0.3f, -0.16f, 0.05f)},
            {{"lights_ext_low_beam", disc(w - 0.34f, 0.12f, 0.09f), trimAtlas::headlamp},
             {"lights_ext_high_beam", disc(w - 0.57f, 0.07f, 0.076f), trimAtlas::headlamp},
             {kBlinker, disc(w - 0.16f, 0.24f, 0.054f), trimAtlas::amberLens},
             {"lights_int_elec_on", disc(w - 0.3f, -0.16f, 0.036f), trimAtlas::headlamp}}};
}

Cluster tailLamps(const BusDescription& bus, int steps) {
    const float w = bus.halfWidth();
    const float y = bus.body.skirt + 0.55f;
    // From the bottom up for towers and round lamps, from the inside outwards for a bar. The
    // outlines are filled in below, as they depend on the style.
    const Lens stack[] = {{"lights_ext_break", {}, trimAtlas::redLens},
                          {"lights_ext_reverse", {}, trimAtlas::clearLens},
                          {kBlinker, {}, trimAtlas::amberLens},
                          {"lights_ext_break", {}, trimAtlas::redLens}};
    Cluster cluster;
    // Towers and bars share one housing for all four lenses; the round style adds one for each
    // lens in the loop.
    if (bus.body.tailLamps == "tower") {
        cluster.housings = {
            rounded({{w - 0.38f, y - 0.04f}, {w - 0.03f, y - 0.04f}, {w - 0.05f, y + 1.08f}, {w - 0.2f, y + 0.98f}},
                    0.08f, steps)};
    } else if (bus.body.tailLamps == "bar") {
        cluster.housings = {rounded(rectangle(w - 0.84f, y + 0.07f, w - 0.04f, y + 0.31f), 0.05f, steps)};
    }
    for (int i = 0; i < 4; ++i) {
        Lens lens = stack[i];
        const float n = float(i);
        if (bus.body.tailLamps == "tower") {
            // Lenses are 0.21 m high at a pitch of 0.235 m, leaving gaps of 25 mm. The inner edge
            // moves outwards by 0.04 m a lens to follow the slanted housing.
            const float low = y + 0.235f * n;
            lens.outline = {{w - 0.34f + 0.04f * n, low},
                            {w - 0.07f, low},
                            {w - 0.07f, low + 0.21f},
                            {w - 0.304f + 0.04f * n, low + 0.21f}};
        } else if (bus.body.tailLamps == "bar") {
            lens.outline = rectangle(w - 0.81f + 0.187f * n, y + 0.1f, w - 0.635f + 0.187f * n, y + 0.28f);
        } else {
            const Vec2 centre{w - 0.24f, y + 0.06f + 0.2f * n};
            cluster.housings.push_back(circle(centre, 0.095f, 6 + 3 * steps));
            lens.outline = circle(centre, 0.078f, 6 + 3 * steps);
        }
        cluster.lenses.push_back(lens);
    }
    const float eaves = bus.body.height - bus.body.roofRadius;
    // Starts on the centre line, so that the mirrored left half completes it to a single lamp 0.64
    // m wide.
    cluster.lenses.push_back(
        {"lights_ext_break2", rectangle(0, eaves - 0.06f, 0.32f, eaves - 0.01f), trimAtlas::redLens});
    cluster.lenses.push_back(
        {"lights_ext_low_beam", rectangle(w - 0.5f, eaves - 0.06f, w - 0.38f, eaves - 0.01f), trimAtlas::redLens});
    cluster.lenses.push_back(
        {"lights_ext_common", rectangle(w - 0.55f, y - 0.36f, w - 0.3f, y - 0.31f), trimAtlas::redLens});
    return cluster;
}

/// Amber markers along the skirt, clear of wheels and doors, and a repeater behind the front wheel.
Cluster sideLamps(const Hull& hull, bool left) {
    const BusDescription& bus = hull.bus;
    // Wheels count for both sides, but doors only for the side being made. The margins keep the
    // lenses off the edges of the arch and the doorway.
    const auto isClear = [&](float z) {
        for (const auto& axle : bus.axles) {
            if (std::abs(bus.z(axle.at) - z) < bus.archRadius() + 0.15f) return false;
        }
        for (const auto& door : bus.doors) {
            if (door.left == left && std::abs(bus.z(door.at) - z) < door.width / 2 + 0.1f) return false;
        }
        return true;
    };
    Cluster cluster;
    const float y = bus.body.skirt + 0.24f;
    // Outlines for the sides have z as their first coordinate. A blocked marker is left out and
    // not moved, so the others keep their pitch of 1.9 m.
    for (float z = hull.sideRearAt(y) + 0.4f; z < hull.sideFrontAt(y); z += 1.9f) {
        if (isClear(z))
            cluster.lenses.push_back(
                {"lights_ext_low_beam", rectangle(z - 0.05f, y, z + 0.05f, y + 0.04f), trimAtlas::amberLens});
    }
    for (const auto& axle : bus.axles) {
        // The 0.2 m must stay above the 0.15 m margin in isClear, or an axle would rule out its
        // own repeater.
        const float z = bus.z(axle.at) - bus.archRadius() - 0.2f;
        if (hull.holds(axle.at) && isClear(z)) {
            cluster.lenses.push_back(
                {kBlinker, rectangle(z - 0.07f, y + 0.3f, z + 0.07f, y + 0.36f), trimAtlas::amberLens});
        }
    }
    return cluster;
}

void press(BusSection& out, const Hull& hull, View view, const Cluster& cluster, bool left) {
    // Front and rear clusters are drawn for the right half and need mirroring for the left. Side
    // lamps are placed by z, which is the same on both sides, so they are used as they are.
    const bool mirror = left && view != View::Left;
    const auto decal = [&](const Outline& outline, float lift) {
        return hull.skin().decal(view, mirror ? mirrored(outline) : outline, lift);
    };
    for (const Outline& housing : cluster.housings) {
        out.part("window surrounds", Finish::Gloss, Placement::Both) +=
            decal(housing, kHousingLift).painted(tint::rubber);
    }
    const char* blinker = left ? "lights_ext_left_blinkers" : "lights_ext_right_blinkers";
    for (const Lens& lens : cluster.lenses) {
        // Lenses with the same lamp name collect in one part, whichever cluster they come from,
        // and so light up together.
        out.lamp(lens.lamp == kBlinker ? blinker : lens.lamp) +=
            decal(lens.outline, kLensLift).painted(tint::white, lens.region);
    }
}

} // namespace

void addLamps(BusModel& model, const Hull& hull) {
    BusSection& out = model.sections[size_t(hull.section)];
    const int steps = model.full() ? 3 : 0;
    // Both halves are pressed from the same description. A section between two others has no nose
    // or tail and gets side lamps at most, and those only in the full model.
    for (bool left : {false, true}) {
        if (hull.hasNose()) press(out, hull, View::Front, headlamps(hull.bus, steps), left);
        if (hull.hasTail()) press(out, hull, View::Rear, tailLamps(hull.bus, steps), left);
        if (model.full()) press(out, hull, left ? View::Left : View::Right, sideLamps(hull, left), left);
    }
}

} // namespace vantor::coachwork

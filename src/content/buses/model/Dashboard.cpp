// The dashboard's moulding: a console that wraps round the driver, and the shelf under the windscreen.
#include <algorithm>
#include <span>

#include "content/buses/model/BusModelSteps.h"

namespace vantor::coachwork {

namespace {

using namespace solids;
using Rows = std::vector<std::vector<Vec3>>;

// From the driver's eye. The console's faces meet at these (x, z), at the height `kFaceMiddle`.
constexpr Vec2 kCorners[] = {{-0.485f, 0.68f}, {-0.34f, 0.98f}, {0.34f, 0.98f}, {0.86f, 0.7f}};
// Halfway between the ends of `kFace`: (-0.671 - 0.419) / 2.
constexpr float kFaceMiddle = -0.545f;
// The slope of `kFace`, which goes 0.146 away over a rise of 0.252. Change the three together, or
// the instruments leave the surface they lie on.
constexpr float kFaceTilt = 30;

/// Of the console, as (distance beyond the line of the faces, height).
constexpr Vec2 kKneePanel[] = {{0.12f, -1.3f},     {0.04f, -0.88f}, {-0.09f, -0.75f},
                               {-0.112f, -0.705f}, {-0.1f, -0.68f}, {-0.073f, -0.671f}};
// Its ends repeat the last point of the knee panel and the first of the brow, so the three
// separately painted strips meet without a gap.
constexpr Vec2 kFace[] = {{-0.073f, -0.671f}, {0.073f, -0.419f}};
constexpr Vec2 kBrow[] = {{0.073f, -0.419f}, {0.025f, -0.416f}, {0.012f, -0.402f}, {0.035f, -0.386f},
                          {0.14f, -0.39f},   {0.3f, -0.47f},    {0.4f, -0.66f},    {0.42f, -0.95f}};

/// A cut across the console.
struct Station {
    Vec2 at;
    Vec2 outward; ///< Longer than 1 at a corner, so that the faces stay flat.
    // How much of the hood's lift applies here, from 0 to 1.
    float hood = 0;
    // Scale of the cut about a point inside the console; below 1 it closes the right end.
    float size = 1;
};

// A quarter turn to the left of the face's direction, and so away from the driver: the middle face
// runs along (1, 0) and gives (0, 1).
Vec2 outwardOf(int face) {
    const Vec2 along = normalized(kCorners[face + 1] - kCorners[face]);
    return {-along.y, along.x};
}

std::vector<Station> stations() {
    // Scaled so that its share along either face's normal is 1. At corner 1 this gives about
    // (-0.63, 1), which is 1.18 long.
    const auto mitre = [](int corner) {
        const Vec2 sum = outwardOf(corner - 1) + outwardOf(corner);
        return sum / dot(sum, outwardOf(corner));
    };
    std::vector<Station> all{{kCorners[0], outwardOf(0)}, {kCorners[1], mitre(1)}};
    constexpr int kHoodSteps = 10;
    for (int i = 1; i < kHoodSteps; ++i) {
        const float t = float(i) / kHoodSteps;
        // The low power makes the hood rise steeply beside the corners: 0.44 at the first step, 1
        // in the middle. The corners themselves keep 0.
        all.push_back({lerp(kCorners[1], kCorners[2], t), outwardOf(1), std::pow(std::sin(t * kPi), 0.7f)});
    }
    all.push_back({kCorners[2], mitre(2)});
    all.push_back({kCorners[3], outwardOf(2)});
    // Three shrinking cuts within 5.2 cm round off the right end, the last one a hundredth of full
    // size.
    const Vec2 onward = normalized(kCorners[3] - kCorners[2]);
    all.push_back({kCorners[3] + onward * 0.035f, outwardOf(2), 0, 0.9f});
    all.push_back({kCorners[3] + onward * 0.05f, outwardOf(2), 0, 0.6f});
    all.push_back({kCorners[3] + onward * 0.052f, outwardOf(2), 0, 0.01f});
    return all;
}

Shape sweep(const BusModel& model, const Hull& hull, std::span<const Vec2> profile) {
    constexpr Vec2 kCore{0.18f, -0.7f};
    constexpr Vec2 kHoodLift{-0.05f, 0.03f};
    const Vec3 eye = model.eye.position;
    Rows rows;
    for (const Station& station : stations()) {
        std::vector<Vec3>& row = rows.emplace_back();
        for (Vec2 point : profile) {
            // Strictly above the face's top edge, so the brow's first point stays on the seam
            // while the hood comes 5 cm nearer and 3 cm up.
            if (point.y > kFace[1].y) point += kHoodLift * station.hood;
            point = kCore + (point - kCore) * station.size;
            const Vec2 plan = station.at + station.outward * point.x;
            Vec3 place = eye + Vec3(plan.x, point.y, plan.y);
            // Holds the console inside the left wall and behind the windscreen. x goes first,
            // because the front is then looked up at the corrected x.
            place.x = std::max(place.x, kWallThickness - hull.halfWidthAt(place.y));
            place.z = std::min(place.z, hull.faceAt(place.x, place.y) - kWallThickness);
            row.push_back(place);
        }
    }
    return loft(rows, eye + Vec3(0, -0.75f, 1.25f));
}

// The middle of a face, turned so that its +z points into the console. The yaw is about -64
// degrees for the left face, 0 for the centre and 28 for the right.
Spot faceOf(const BusModel& model, int face) {
    const Vec2 middle = (kCorners[face] + kCorners[face + 1]) / 2.0f;
    const Vec2 outward = outwardOf(face);
    return {model.eye.position + Vec3(middle.x, kFaceMiddle, middle.y),
            {kFaceTilt, std::atan2(outward.x, outward.y) * kRadToDeg, 0}};
}

void addShelf(BusModel& model, const Hull& hull) {
    constexpr int kSteps = 14;
    const BusDescription& bus = hull.bus;
    Shape& out = model.sections[0].insideTrim();
    const float top = bus.glazing.windscreenBottom + 0.03f;
    const float half = hull.halfWidthAt(top) - kWallThickness;
    const float edge = hull.sideFrontAt(top) - 0.04f;
    Rows rows;
    for (int i = 0; i <= kSteps; ++i) {
        // The sine crowds the rows towards the sides: the outermost step covers 2.5% of the half
        // width, the one beside the middle 22%.
        const float x = half * std::sin(kPi * (float(i) / kSteps - 0.5f));
        // Where the front curves back at the sides, this still stays 1 cm ahead of the next point
        // in the row, so the shelf never folds over itself.
        const float glass = std::max(hull.faceAt(x, top) - 0.04f, edge + 0.11f);
        rows.push_back({{x, top - 0.03f, glass},
                        {x, top + 0.035f, edge + 0.1f},
                        {x, top + 0.02f, edge + 0.02f},
                        {x, top - 0.06f, edge - 0.02f},
                        {x, top - 0.3f, edge + 0.02f},
                        {x, bus.saloon.cabFloor, edge + 0.08f}});
    }
    out +=
        loft(rows, {0, top - 1, edge + 1}).painted(bus.cab.colour, trimAtlas::grain).shadedBelow(top - 0.5f, top, 0.5f);
    // Tilted like the shelf's front, which recedes 4 cm over 24, and a few millimetres proud of
    // it.
    for (float x : {0.42f, 0.82f}) {
        out += plate(0.24f, 0.08f)
                   .placed({{x, top - 0.15f, edge - 0.012f}, {-9, 0, 0}})
                   .painted(tint::white, trimAtlas::vent);
    }
}

} // namespace

void addDashboard(BusModel& model, const Hull& hull) {
    const uint32_t colour = hull.bus.cab.colour;
    const Vec3 eye = model.eye.position;
    Shape& out = model.sections[0].insideTrim();
    out += sweep(model, hull, kKneePanel)
               .painted(colour, trimAtlas::grain)
               .shadedBelow(eye.y - 1.1f, eye.y - 0.68f, 0.35f);
    out += sweep(model, hull, kFace).painted(0x474a52);
    out += sweep(model, hull, kBrow).painted(colour, trimAtlas::grain);
    addShelf(model, hull);

    // A ledge under the driver's window.
    const float wall = kWallThickness - hull.halfWidthAt(eye.y - 0.7f);
    out += cushion({0.17f, 0.6f, 1.15f}, 0.04f)
               .moved({wall + 0.08f, eye.y - 0.97f, eye.z + 0.14f})
               .painted(colour, trimAtlas::grain)
               .shadedBelow(eye.y - 1.2f, eye.y - 0.7f, 0.4f);

    const Spot left = faceOf(model, 0);
    const Spot centre = faceOf(model, 1);
    const Spot right = faceOf(model, 2);
    addSwitches(model, left, right);
    addInstruments(model, centre); // Last: the code "CSR" of a tell-tale also matches the multiplex key "MUCSR".
    // Right, centre, left. Negative z backs away from the face towards the driver.
    model.dashboardViews = {right.shifted({0, 0.07f, -0.52f}), centre.shifted({0, 0, -0.42f}),
                            left.shifted({0, 0, -0.4f})};
}

} // namespace vantor::coachwork

// What is bolted onto the outside: grille, plates, mirrors, wipers, roof equipment and the bellows.
#include <fmt/format.h>

#include "content/buses/model/BusModelSteps.h"

namespace vantor::coachwork {

namespace {

using namespace solids;

void addFace(BusSection& out, const Hull& hull, int steps) {
    const BusDescription& bus = hull.bus;
    const float skirt = bus.body.skirt;
    // The front's fittings hang from this height or stand on the skirt, so they follow windscreens
    // of any height.
    const float chin = bus.glazing.windscreenBottom - 0.2f;
    const auto front = [&](const Outline& outline, float lift) {
        return hull.skin().decal(View::Front, outline, lift);
    };
    const float half = bus.halfWidth() - 0.74f;
    const Outline intake{
        {-half - 0.3f, skirt}, {half + 0.3f, skirt}, {half + 0.1f, skirt + 0.24f}, {-half - 0.1f, skirt + 0.24f}};
    out.outsideTrim() += front(rounded(intake, 0.05f, steps), 0.006f).painted(tint::white, trimAtlas::grille);
    // The number plate lies over the intake, so it is lifted 1 cm further from the skin; at equal
    // lifts the two would flicker.
    out.outsideTrim() += front(rectangle(-0.2f, skirt + 0.06f, 0.2f, skirt + 0.19f), 0.016f)
                             .painted(tint::white, trimAtlas::numberPlate);
    // An engine in front needs a tall grille from above the number plate almost to the chin;
    // otherwise a strip 5 cm high is enough.
    if (bus.body.frontEngine) {
        const float low = skirt + 0.36f;
        const Outline grille{
            {-half + 0.04f, low}, {half - 0.04f, low}, {half + 0.1f, chin - 0.06f}, {-half - 0.1f, chin - 0.06f}};
        out.outsideTrim() += front(rounded(grille, 0.08f, steps), 0.006f).painted(tint::white, trimAtlas::grille);
    } else {
        const Outline smile{{-half + 0.08f, chin - 0.2f},
                            {half - 0.08f, chin - 0.2f},
                            {half + 0.06f, chin - 0.15f},
                            {-half - 0.06f, chin - 0.15f}};
        out.outsideTrim() += front(smile, 0.006f).painted(tint::plastic);
    }
    // Centred on the strip, which runs from 0.2 to 0.15 below the chin, and lifted above it or the
    // grille.
    out.outsideTrim() += front(circle({0, chin - 0.175f}, 0.085f), 0.016f).painted(tint::white, trimAtlas::badge);
}

void addTail(BusSection& out, const Hull& hull, int steps) {
    const BusDescription& bus = hull.bus;
    const float skirt = bus.body.skirt;
    const auto rear = [&](const Outline& outline, float lift) { return hull.skin().decal(View::Rear, outline, lift); };
    out.outsideTrim() += rear(rectangle(-2, 0, 2, skirt + 0.14f), 0.006f).painted(tint::plastic);
    out.outsideTrim() +=
        rear(rectangle(-0.2f, skirt + 0.22f, 0.2f, skirt + 0.35f), 0.012f).painted(tint::white, trimAtlas::numberPlate);
    // The grille and the radiator opening belong to a rear engine.
    if (bus.body.frontEngine) return;
    out.outsideTrim() += rear(rounded(rectangle(-0.4f, skirt + 0.5f, 0.4f, skirt + 0.78f), 0.05f, steps), 0.006f)
                             .painted(tint::white, trimAtlas::grille);
    // Seen from the left, an outline's x is the z of the bus, so the radiator starts 0.15 m ahead
    // of the tail and is 0.8 m long.
    const float z = hull.sideRearAt(1) + 0.15f;
    const Outline radiator = rounded(rectangle(z, skirt + 0.38f, z + 0.8f, skirt + 0.92f), 0.06f, steps);
    out.outsideTrim() += hull.skin().decal(View::Left, radiator, 0.006f).painted(tint::white, trimAtlas::grille);
}

/// Returns where its camera stands.
Spot addMirror(BusModel& model, const Hull& hull, bool left) {
    constexpr Vec2 kGlass{0.23f, 0.44f};
    const BusDescription& bus = hull.bus;
    BusSection& out = model.sections[0];
    const float side = left ? -1.0f : 1.0f;
    // The far mirror has to stand well ahead of the bus to be seen through the windscreen.
    const bool hangsFromRoof = bus.coach || !left;
    // The right mirror stands half a metre ahead of the front, the left one 1.2 m ahead of the
    // driver's eye.
    const Vec3 centre =
        !left ? Vec3(bus.halfWidth() + 0.13f, bus.cab.eyeHeight - 0.04f, bus.z(-0.5f))
              : Vec3(side * (bus.halfWidth() + 0.28f), bus.cab.eyeHeight - 0.08f, model.eye.position.z + 1.2f);
    const Vec3 sight = centre - model.eye.position;
    // Half the angle of the line of sight would reflect it straight back, and the whole angle
    // would face the driver. At a sight angle of 30 degrees the head turns 18.6.
    const Spot head{centre, {0, kRadToDeg * (std::atan2(sight.x, sight.z)) * 0.62f, 0}};

    const float rootY = hangsFromRoof ? bus.glazing.windscreenTop + 0.16f : bus.glazing.cabSill - 0.08f;
    const Vec3 root{side * (hull.halfWidthAt(rootY) - 0.04f), rootY, hull.sideFrontAt(rootY) + 0.05f};
    // Just inside the housing's top or bottom edge, whichever the arm comes from.
    const Vec3 neck = head.at({0, hangsFromRoof ? 0.2f : -0.2f, 0.05f});
    // A hanging arm runs out from the roof and bends down after a fifth of the height; a standing
    // one goes out level from the root and then up.
    const Vec3 elbow{neck.x, hangsFromRoof ? lerp(neck.y, rootY, 0.8f) : rootY, neck.z - (hangsFromRoof ? 0.08f : 0)};
    Shape mirror = tube(bent({root, elbow, neck}, 0.3f), bus.coach ? 0.042f : 0.018f, model.full() ? 8 : 3);
    mirror += cushion({kGlass + 0.05f, 0.11f}, model.full() ? 0.04f : 0).placed(head.shifted({0, 0, 0.056f}));
    // Inside trim because the driver sees the housings too, and traffic needs them as well.
    out.insideTrim() += mirror.painted(tint::rubber);
    if (model.full()) {
        const Outline glass = rounded(rectangle(-kGlass.x / 2, -kGlass.y / 2, kGlass.x / 2, kGlass.y / 2), 0.04f);
        out.part(left ? "mirror MIR1" : "mirror MIR2", Finish::Screen, Placement::Loose, head) += plate(glass);
    }
    // Looks back, 7 degrees down and 7 outwards: a yaw of 187 on the left and 173 on the right.
    // Traffic gets a camera spot as well, though no glass.
    return {head.at({0, 0, -0.03f}), {7, 180 - side * 7, 0}};
}

/// Each frame holds both wipers, from lying along the bottom of the screen to upright.
void addWipers(BusSection& out, const Hull& hull) {
    constexpr int kFrames = 16;
    constexpr float kSweep = 86;
    const BusDescription& bus = hull.bus;
    // Serves both as the pivot's distance from the middle and as the wiper's length, so a lying
    // blade ends just short of the centre line and its mirror image does not cross it.
    const float reach = bus.halfWidth() - 0.27f;
    const Vec2 pivot{reach, bus.glazing.windscreenBottom + 0.04f};
    for (int frame = 0; frame < kFrames; ++frame) {
        // From 4 degrees in frame 0 to 90 in frame 15, about 5.7 a frame.
        const float angle = kDegToRad * (4 + kSweep * float(frame) / (kFrames - 1));
        const auto onGlass = [&](float along, float lift) {
            const Vec2 point = pivot + along * reach * Vec2(-std::cos(angle), std::sin(angle));
            // The front is looked up afresh for every point, so arm and blade follow the curve of
            // the glass.
            return Vec3(point, hull.faceAt(point.x, point.y) + lift);
        };
        const Shape arm =
            tube({onGlass(0, 0), onGlass(0.05f, 0.06f), onGlass(0.35f, 0.065f), onGlass(0.66f, 0.035f)}, 0.009f, 4);
        const Shape blade = tube({onGlass(0.3f, 0.018f), onGlass(0.64f, 0.018f), onGlass(0.98f, 0.018f)}, 0.013f, 4);
        // The number comes after a space, by which `isSeenAtRest` picks out frame 0.
        out.part(fmt::format("wipers AWIPX {}", frame), Finish::Trim, Placement::Loose) +=
            (arm + blade).onBothSides().painted(tint::black);
    }
}

void addRoof(BusModel& model, const Hull& hull) {
    const BusDescription& bus = hull.bus;
    BusSection& out = model.sections[size_t(hull.section)];
    const float front = bus.frontOf(hull.section);
    const float rear = bus.rearOf(hull.section);
    const float roof = bus.body.height;
    if (bus.airConditioning) {
        // A quarter of the section or so, up to 2.9 m, which is reached at a section length of
        // about 11.2 m.
        const Vec3 size{1.75f, 0.3f, std::min(2.9f, (front - rear) * 0.26f)};
        // Its underside stays above the ceiling, or it shows through in the saloon.
        const Vec3 centre{0, roof + size.y / 2 - kWallThickness / 2, lerp(rear, front, 0.58f)};
        out.outsideTrim() += cushion(size, 0.12f).moved(centre).painted(0xe9eaec).shadedBelow(roof, roof + 0.15f, 0.7f);
        const Spot top{centre + Vec3(0, size.y / 2 + 0.004f, 0), {90, 0, 0}};
        out.outsideTrim() += plate(size.x - 0.3f, size.z - 0.3f).placed(top).painted(tint::white, trimAtlas::roofUnit);
    }
    if (!model.full()) return;
    for (float along : {0.2f, 0.8f}) {
        const Vec3 centre{0, roof, lerp(rear, front, along)};
        const Shape lid = cushion({0.62f, 0.08f, 0.8f}, 0.03f).painted(0xd9dadc);
        // Seen from the saloon, a closed hatch is a frosted pane that the daylight shows through.
        const Shape pane = cushion({0.56f, 0.05f, 0.74f}, 0.02f).painted(0xdfe6ea).litFromWindows();
        const Vec3 ceiling = centre - Vec3(0, kWallThickness + 0.02f, 0);
        // Faces down, as the turn of -90 is the opposite of the one that lays the roof unit's
        // plate face up.
        const Shape opening = plate(0.54f, 0.72f).placed({ceiling, {-90, 0, 0}}).painted(0xbfdcf5);
        const std::string name = fmt::format("hatch {} AEM1", along < 0.5f ? "rear" : "front");
        // Without a nose the hatches cannot open: the lid joins the outside trim and there is no
        // pane below.
        if (!hull.hasNose()) {
            out.outsideTrim() += lid.moved(centre);
            continue;
        }
        // Two complete looks under one name. The closed one has the frosted pane; the open one has
        // its lid raised 13 cm and tilted, with a plain sky-coloured opening.
        out.part(name + "XOFF", Finish::Trim, Placement::Loose) += lid.moved(centre) + pane.moved(ceiling);
        out.part(name + "XON", Finish::Trim, Placement::Loose) +=
            lid.placed({centre + Vec3(0, 0.13f, 0), {-16, 0, 0}}) + opening;
    }
}

/// A ring that is widest in its middle, seen from outside and from inside, with a strip of the turntable's floor.
Shape bellowsFold(const BusDescription& bus) {
    constexpr float kHalfDepth = 0.17f;
    const auto ring = [&](float inset, float bottom, float z) {
        const float half = bus.halfWidth() - inset;
        std::vector<Vec3> points;
        for (Vec2 point : rounded(rectangle(-half, bottom, half, bus.body.height - inset), 0.3f, 2))
            points.emplace_back(point, z);
        points.push_back(points.front());
        return points;
    };
    // Three rings across the fold's depth. A positive `depth` makes the end rings smaller than the
    // middle one, a negative one makes them larger.
    const auto fold = [&](float inset, float depth, float bottom) {
        return loft(
            {ring(inset + depth, bottom, -kHalfDepth), ring(inset, bottom, 0), ring(inset + depth, bottom, kHalfDepth)},
            {0, bus.body.height / 2, 0});
    };
    const auto shaded = [](const Shape& shape) {
        return shape.changed([](Shape::Corner& corner) {
            // Darkens the two end rings to 30%, so that neighbouring folds seem to meet in a deep
            // crease. The middle ring lies at exactly 0 and keeps its colour.
            if (corner.position.z != 0) corner.colour *= Vec4(0.3f, 0.3f, 0.3f, 1);
        });
    };
    const float floor = bus.floorAt(bus.z(bus.body.jointAt));
    // The outer skin is inset 0.05 in the middle and 0.18 at the ends, the inner one 0.3 and 0.21,
    // so they stay at least 3 cm apart at the sides. The inner one starts at the floor's height
    // and its bottom serves as the turntable's floor.
    return shaded(fold(0.05f, 0.13f, bus.body.skirt).painted(0x74777c)) +
           shaded(fold(0.3f, -0.09f, floor).flipped().painted(tint::wall));
}

} // namespace

void addFittings(BusModel& model, const Hull& hull) {
    const BusDescription& bus = hull.bus;
    BusSection& out = model.sections[size_t(hull.section)];
    // No rounding steps in traffic, which saves faces on the outlines.
    const int steps = model.full() ? 3 : 0;
    addRoof(model, hull);
    if (hull.hasNose()) {
        addFace(out, hull, steps);
        model.leftMirrorCamera = addMirror(model, hull, true);
        model.rightMirrorCamera = addMirror(model, hull, false);
        if (model.full()) addWipers(out, hull);
    } else {
        // Depends on the bus alone, so further rear sections would only make the same fold again.
        // A bus in one piece leaves it empty.
        model.bellowsFold = bellowsFold(bus);
    }
    // Not an alternative to the nose: the single section of a rigid bus has both.
    if (hull.hasTail()) {
        addTail(out, hull, steps);
        const float tail = bus.rearOf(hull.section);
        model.exhaust = {-bus.halfWidth() + 0.45f, bus.body.skirt - 0.04f, tail};
        // Under the roof's edge, 5 cm behind the tail, looking back and 38 degrees down. This and
        // the exhaust's position are set for traffic too; the pipe itself is not.
        model.reverseCamera = {{0, bus.body.height - 0.4f, tail - 0.05f}, {38, 180, 0}};
        if (model.full())
            out.outsideTrim() +=
                tube({model.exhaust, model.exhaust + Vec3(0, 0.03f, 0.6f)}, 0.05f, 8).twoSided().painted(0x6d6a66);
    }
}

} // namespace vantor::coachwork

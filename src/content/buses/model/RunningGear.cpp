// Wheels, their wells, the underside and the shadow on the road.
#include "content/buses/model/BusModelSteps.h"

namespace vantor::coachwork {

namespace {

using namespace solids;

// Width of one tyre on a wheel of radius 0.52. addWheels scales it with the radius, so twins at
// that size come to 0.6.
constexpr float kTyreWidth = 0.3f;

/// A right-hand wheel. Twin tyres have a dished rim; single ones bulge.
Shape wheel(float radius, float width, bool twin, int sides) {
    const float rim = radius * 0.6f;
    // The wheel is built round z with its road side at negative z. The turn at the end swings that
    // side to +x.
    const float outer = -width / 2;
    const bool fine = sides > 16;
    const std::vector<Vec2> tyreProfile = fine ? std::vector<Vec2>{{radius - 0.03f, -outer},
                                                                   {radius, -outer - 0.04f},
                                                                   {radius, outer + 0.04f},
                                                                   {radius - 0.03f, outer}}
                                               : std::vector<Vec2>{{radius, -outer}, {radius, outer}};
    Shape shape = lathe(tyreProfile, sides)
                      .changed([](Shape::Corner& corner) {
                          corner.uv = {corner.uv.y, corner.uv.x};
                      })
                      .painted(tint::white, trimAtlas::tread);

    // Added to the negative `outer`, a positive dish sinks the disc towards the middle and a
    // negative one pushes it out: a twin 0.6 wide has it at -0.17, a single 0.3 wide at -0.185.
    const float dish = twin ? 0.13f : -0.035f;
    const std::vector<Vec2> faceProfile =
        fine ? std::vector<Vec2>{{radius - 0.03f, outer},     {lerp(rim, radius, 0.5f), outer - 0.02f},
                                 {rim, outer + 0.01f},        {rim * 0.9f, outer + 0.05f},
                                 {rim * 0.62f, outer + dish}, {rim * 0.36f, outer + dish},
                                 {rim * 0.3f, outer - 0.05f}, {0, outer - 0.055f}}
             : std::vector<Vec2>{{radius, outer}, {rim, outer - 0.01f}, {0, outer + dish * 0.6f}};
    Shape face = lathe(faceProfile, sides);
    // The last face decides for the whole disc, which must show its -z side.
    if (Shape::normalOf(face.faces.back()).z > 0) face = face.flipped();
    // Laid flat from x and y, so this has to happen before the wheel is turned. A point at the
    // full radius lands at about 0.995, just within the picture.
    face = face.changed([&](Shape::Corner& corner) { corner.uv = Vec2(corner.position) / (2.02f * radius) + 0.5f; });
    shape += face.painted(tint::white, twin ? trimAtlas::rearWheel : trimAtlas::frontWheel);
    shape += plate(circle({}, radius - 0.02f, sides)).flipped().moved({0, 0, -outer}).painted(tint::black);
    return shape.turned({0, -90, 0});
}

void addWheels(BusModel& model, BusSection& out, int index) {
    const BusDescription& bus = model.description;
    const BusDescription::Axle& axle = bus.axles[size_t(index)];
    const bool twin = axle.driven || (bus.sectionCount() > 1 && !axle.steered);
    const float width = (twin ? 2 : 1) * kTyreWidth * bus.wheelRadius / 0.52f;
    // The outer face stays 0.05 inside the body whatever the width: with a half width of 1.25 and
    // twins 0.6 wide, the hub is at 0.9 and the face at 1.2.
    const Vec3 hub{bus.halfWidth() - 0.05f - width / 2, bus.wheelRadius, bus.z(axle.at)};
    const Shape detailed = model.full() ? wheel(bus.wheelRadius, width, twin, 28) : Shape();
    const Shape light = wheel(bus.wheelRadius, width, twin, model.full() ? 18 : 10);
    out.wheels.push_back({index, true, hub * Vec3(-1, 1, 1), detailed.mirrored(), light.mirrored()});
    out.wheels.push_back({index, false, hub, detailed, light});

    // The well is black from the road and a box in the saloon.
    const Vec3 low{bus.halfWidth() - kWellDepth, bus.body.skirt, hub.z - bus.archRadius()};
    const Vec3 high{bus.halfWidth() - 0.03f, bus.archTop(), hub.z + bus.archRadius()};
    Shape well = block(low, high);
    // Without its outer side and its bottom the well is open to the road. The test for +x suits
    // the right-hand well, so the mirrored copy has to come later.
    std::erase_if(well.faces, [](const Shape::Face& face) { return face[0].normal.x > 0 || face[0].normal.y < 0; });
    out.insideTrim() += well.flipped().onBothSides().painted(0x0b0b0c);
    if (!model.full()) return;
    if (bus.archTop() > bus.floorAt(hub.z)) out.furniture() += well.onBothSides().painted(0x8b9099, trimAtlas::floor);
    out.outsideTrim() += tube({hub * Vec3(-1, 1, 1), hub}, 0.09f).painted(tint::black);
    const Shape flap =
        block({hub.x - width / 2, 0.17f, low.z - 0.01f}, {hub.x + width / 2, bus.body.skirt + 0.1f, low.z});
    out.outsideTrim() += flap.onBothSides().painted(tint::rubber);
}

/// Dark under the body and fading out beyond its edge.
Shape shadow(const Hull& hull) {
    constexpr float kHeight = 0.045f;
    const float half = hull.bus.halfWidth();
    const auto ring = [&](float grown) {
        std::vector<Vec3> points;
        const Outline box = rectangle(-half - grown, hull.bus.rearOf(hull.section) - grown, half + grown,
                                      hull.bus.frontOf(hull.section) + grown);
        // Both rings get 12 rounded points and a repeated first one, so loft can join them one to
        // one. The corner radius grows with the ring, from 0.2 to 0.9.
        for (Vec2 point : rounded(box, grown + 0.45f, 2)) points.emplace_back(point.x, kHeight, point.y);
        points.push_back(points.front());
        return points;
    };
    const std::vector<Vec3> core = ring(-0.25f);
    Shape shape = loft({core, ring(0.45f)}, {0, -1, 0});
    Shape::Face& middle = shape.faces.emplace_back();
    // Starts at 1 because the ring's last point repeats its first. These corners keep the default
    // uv of 0, and so the full 0.66 opacity.
    for (size_t i = 1; i < core.size(); ++i) middle.push_back({core[i], {0, 1, 0}});
    return shape.changed([](Shape::Corner& corner) { corner.colour = {0, 0, 0, 0.66f * (1 - corner.uv.y)}; });
}

} // namespace

void addRunningGear(BusModel& model, const Hull& hull) {
    const BusDescription& bus = hull.bus;
    BusSection& out = model.sections[size_t(hull.section)];
    // The plate has to face up while the wells are cut, as cutOut with View::Top passes over faces
    // that point down. It is turned to the road only when it is added.
    Shape underside = plate(hull.planAt(bus.body.skirt, 0)).placed({{0, bus.body.skirt, 0}, {90, 0, 0}});
    for (size_t i = 0; i < bus.axles.size(); ++i) {
        if (!hull.holds(bus.axles[i].at)) continue;
        addWheels(model, out, int(i));
        const float z = bus.z(bus.axles[i].at);
        // x runs out to 2, past the body side, so that the cut goes right through the edge of the
        // plate.
        const Outline well = rectangle(bus.halfWidth() - kWellDepth, z - bus.archRadius(), 2, z + bus.archRadius());
        underside.cutOut(View::Top, well);
        underside.cutOut(View::Top, mirrored(well));
    }
    out.outsideTrim() += underside.flipped().painted(tint::black);
    out.part("shadow", Finish::Shadow, Placement::Both) += shadow(hull);
}

} // namespace vantor::coachwork

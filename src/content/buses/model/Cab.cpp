// The driver's place, apart from the dashboard: wheel, levers, seat, screens and mirror.
#include <fmt/format.h>

#include "content/buses/model/BusModelSteps.h"

namespace vantor::coachwork {

namespace {

using namespace solids;

constexpr float kWheelRadius = 0.235f;
constexpr float kWheelTilt = 55; ///< From upright.

/// As the driver sees it, lying in z = 0.
Shape steeringWheel() {
    std::vector<Vec3> rim;
    for (Vec2 point : circle({}, kWheelRadius, 36)) rim.emplace_back(point, 0);
    // The first point again, to close the ring.
    rim.push_back(rim.front());
    Shape wheel = tube(rim, 0.0175f, 8).painted(0x17181b, trimAtlas::grain);
    // The spokes are modelled for the right half and mirrored below, before the pad and the badge
    // are added.
    const Shape upper = cushion({0.17f, 0.042f, 0.02f}, 0.009f).placed({{0.15f, -0.012f, 0.014f}, {0, 10, 0}});
    const Shape lower = cushion({0.16f, 0.028f, 0.018f}, 0.008f).placed({{0.092f, -0.128f, 0.014f}, {0, 6, -56}});
    wheel += (upper + lower).onBothSides().painted(0x8d929b);
    wheel += cushion({0.19f, 0.13f, 0.06f}, 0.028f).moved({0, -0.025f, 0.02f}).painted(0x2d2f34, trimAtlas::grain);
    // The pad is 0.06 deep round z = 0.02, so its near face lies at -0.01, and the badge floats 1
    // mm in front of it. Negative z is towards the driver.
    return wheel + plate(circle({}, 0.03f, 18)).moved({0, -0.02f, -0.011f}).painted(tint::white, trimAtlas::badge);
}

void addSteering(BusModel& model, BusSection& out) {
    // Hung from the eye and not from the floor, so the wheel keeps its distance to the driver in
    // every bus.
    const Spot hub{model.eye.position + Vec3(0, -0.455f, 0.58f), {kWheelTilt, 0, 0}};
    addTurningPart(out, "anim_steering_wheel", Finish::Trim, Placement::Both, hub, steeringWheel());
    // The column shares the wheel's tilt but goes into the fixed trim, so it does not turn with
    // the wheel.
    out.insideTrim() += lathe({{0.035f, 0.04f}, {0.058f, 0.08f}, {0.065f, 0.22f}, {0.05f, 0.3f}, {0.06f, 0.9f}}, 10)
                            .placed(hub)
                            .painted(tint::rubber);

    // Modelled round its root and reaching to the left, so that a turn about z swings the knob up
    // or down.
    const Shape stalk =
        (tube({{0, 0, 0}, {-0.16f, 0, -0.03f}}, 0.007f) + tube({{-0.16f, 0, -0.03f}, {-0.25f, 0, -0.046f}}, 0.013f, 8) +
         cushion(Vec3(0.026f), 0.01f).moved({-0.25f, 0, -0.046f}))
            .painted(tint::plastic);
    // Turns about z, 18 degrees either way from rest. With the knob 0.25 m out, it stands 5 cm
    // above the root at rest, 2.6 cm below it for XONL and 12.5 cm above it for XONR, measured in
    // the wheel's tilted plane.
    const std::pair<const char*, float> positions[] = {{"XOFF", -12}, {"XONL", 6}, {"XONR", -30}};
    for (const auto& [state, degrees] : positions) {
        out.part(fmt::format("stalk ABLK{}", state), Finish::Trim, Placement::Loose,
                 hub.shifted({-0.04f, 0.01f, 0.11f})) += stalk.turned({0, 0, degrees});
    }
}

void addGearLever(BusSection& out, Vec3 foot) {
    // The lathe works along z; the quarter turn about x stands the boot up, so that -0.16 becomes
    // 0.16 above the floor.
    const Shape boot =
        lathe({{0.08f, 0}, {0.05f, -0.08f}, {0.018f, -0.16f}}, 8).turned({90, 0, 0}).painted(tint::rubber);
    const Shape stick = tube({{0, 0, 0}, {0, 0.5f, 0}, {-0.03f, 0.76f, -0.03f}}, 0.011f).painted(tint::steel) +
                        cushion({0.05f, 0.075f, 0.055f}, 0.02f).moved({-0.03f, 0.78f, -0.03f}).painted(tint::rubber);
    // Forward and to the left, in degrees.
    const std::pair<char, Vec2> gates[] = {{'N', {0, 0}}, {'R', {8, 11}}, {'1', {8, 5}},  {'2', {-8, 5}},
                                           {'3', {8, 0}}, {'4', {-8, 0}}, {'5', {8, -5}}, {'6', {-8, -5}}};
    // One complete lever for each gear. The stick leans and the boot stays put: in third, 8
    // degrees carry the knob, 0.78 m up, about 11 cm forward.
    for (const auto& [gear, lean] : gates) {
        out.part(fmt::format("lever AGB{}", gear), Finish::Trim, Placement::Loose, {foot}) +=
            boot + stick.turned({lean.x, 0, lean.y});
    }
}

void addSeatAndPedals(BusModel& model, const Hull& hull, BusSection& out) {
    const BusDescription& bus = hull.bus;
    // The driver's floor follows from the eye height, not from the cab floor; the platform below
    // makes up the difference.
    const Vec3 foot = model.eye.position - Vec3(0, kEyeAboveFloor, 0.02f);
    const float cabEnd = bus.z(bus.saloon.cabLength);
    const float wall = bus.halfWidth() - kWallThickness;
    model.driverSeat = {foot + Vec3(0, 0.06f, 0)};
    // A copy, so that the driver gets a coach seat in his own colour while the description of the
    // bus stays as it is.
    BusDescription upholstery = bus;
    upholstery.coach = true;
    upholstery.saloon.seatColour = 0x4a4e58;
    out.insideTrim() += passengerSeat(upholstery, 0.52f).placed(model.driverSeat);
    out.insideTrim() += cushion({0.36f, 0.42f, 0.36f}, 0.04f).moved(foot + Vec3(0, 0.2f, 0)).painted(tint::black);
    // Up to 5 cm of difference is left without a platform.
    if (foot.y > bus.saloon.cabFloor + 0.05f) {
        out.insideTrim() += block({-wall, bus.saloon.cabFloor, cabEnd}, {foot.x + 0.42f, foot.y, foot.z + 1.1f})
                                .painted(0x5c6068, trimAtlas::floor);
    }
    for (float x : {0.12f, 0.25f}) {
        out.insideTrim() += cushion({0.085f, 0.24f, 0.02f}, 0)
                                .placed({foot + Vec3(x, 0.1f, 0.78f), {45, 0, 0}})
                                .painted(0x55585e, trimAtlas::treadPlate);
    }
    addGearLever(out, foot + Vec3(0.46f, 0, 0.5f));

    // High enough to pass the driver's head by 0.25 m, and never less than 0.95 m above the saloon
    // floor.
    const float top = std::max(model.eye.position.y + 0.25f, bus.saloon.floor + 0.95f);
    // With the width used below, the screen runs from 5 cm inside the left wall to x = -0.33,
    // which keeps the gangway open.
    const Vec3 screen{(-wall - 0.32f) / 2 + 0.02f, (top + bus.saloon.cabFloor) / 2, cabEnd + 0.03f};
    out.furniture() += cushion({wall - 0.38f, top - bus.saloon.cabFloor, 0.04f}, 0.018f)
                           .moved(screen)
                           .painted(0x8f949c)
                           .shadedBelow(bus.saloon.cabFloor, top, 0.55f);
    out.furniture() +=
        plate(0.44f, 0.22f).moved({screen.x, top - 0.2f, cabEnd}).painted(tint::white, trimAtlas::notice);
    // A coach whose first door lies within the cab's length gets a low guard on the right, the
    // mirror image of the screen in x.
    if (bus.coach && bus.doors[0].at < bus.saloon.cabLength) {
        const Vec3 guard{-screen.x, bus.saloon.floor + 0.4f, screen.z};
        out.furniture() += cushion({wall - 0.38f, 0.85f, 0.04f}, 0.018f).moved(guard).painted(0x8f949c);
    }
}

void addOverhead(BusModel& model, const Hull& hull, BusSection& out) {
    const BusDescription& bus = hull.bus;
    const Vec3 eye = model.eye.position;
    const float top = bus.glazing.windscreenTop;
    // Measured at the blind's outer end, which is 0.2 m in from the side of the bus, and kept 10
    // cm behind the front there.
    const float roller = hull.faceAt(eye.x - 0.42f, top) - 0.1f;
    const auto blind = [&](float bottom) {
        const Shape cloth = block({eye.x - 0.42f, bottom, roller}, {eye.x + 0.45f, top, roller + 0.004f})
                                .painted(0x2a2c31, trimAtlas::grain);
        return cloth +
               tube({{eye.x - 0.43f, bottom, roller}, {eye.x + 0.46f, bottom, roller}}, 0.012f).painted(tint::black);
    };
    out.part("sunshade ASUXOFF", Finish::Trim, Placement::Loose) += blind(top - 0.06f);
    // Down to 14 cm above the eye, but at least 0.2 m of cloth even under a low windscreen, so
    // that it always differs from the rolled-up look.
    out.part("sunshade ASUXON", Finish::Trim, Placement::Loose) += blind(std::min(eye.y + 0.14f, top - 0.2f));

    const float y = std::min(top - 0.1f, eye.y + 0.38f);
    const Spot mirror{{0.12f, y, hull.faceAt(0, y) - 0.2f}, {-10, 16, 0}};
    Shape housing = cushion({0.36f, 0.17f, 0.035f}, 0.016f).placed(mirror.shifted({0, 0, 0.019f}));
    housing += tube({mirror.at({0, 0.05f, 0.03f}), {0.12f, top + 0.05f, hull.faceAt(0, top) - 0.07f}}, 0.009f);
    // The housing is already in the space of the bus, hence the empty spot; the glass below is
    // modelled round its pivot instead.
    out.part("middle mirror housing", Finish::Trim, Placement::Loose, {}) += housing.painted(tint::rubber);
    out.part("mirror MIR3", Finish::Screen, Placement::Loose, mirror) +=
        plate(rounded(rectangle(-0.165f, -0.07f, 0.165f, 0.07f), 0.02f));
    // Looks straight back and 8 degrees down, whatever the slant of the glass towards the driver.
    model.middleMirrorCamera = {mirror.at({0, 0, -0.03f}), {8, 180, 0}};
}

} // namespace

void addTurningPart(BusSection& section, const std::string& name, Finish finish, Placement placement,
                    const Spot& facing, const Shape& shape, float degrees) {
    // The half turn of the pivot and that of the shape cancel out, so at 0 degrees the part lies
    // just as it was given. The pitch changes sign because it is now applied behind that half
    // turn: the wheel's 55 becomes -55.
    const Spot pivot{facing.position, {-facing.euler.x, facing.euler.y + 180, degrees}};
    section.part(name, finish, placement, pivot) += shape.turned({0, 180, 0});
}

void addCab(BusModel& model, const Hull& hull) {
    BusSection& out = model.sections[0];
    addSteering(model, out);
    addSeatAndPedals(model, hull, out);
    addOverhead(model, hull, out);
}

} // namespace vantor::coachwork

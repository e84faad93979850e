// The dials, their needles and the tell-tales.
#include <fmt/format.h>

#include "content/buses/model/BusModelSteps.h"

namespace vantor::coachwork {

namespace {

using namespace solids;
using namespace panelAtlas;

constexpr float kZero = -kDialSweep / 2; ///< Clockwise from straight up.

// Negative z comes out of the panel: the hub sits at 9 mm, in front of the cluster plate at 3 mm
// and the tell-tales at 5 mm.
Spot hubOf(const Spot& face, const Dial& dial) { return face.shifted({dial.x, dial.y, -0.009f}); }

/// Pointing at `degrees`.
Shape needleFor(const Dial& dial, float degrees) {
    const float length = dial.radius * 0.86f;
    const float half = dial.radius * 0.035f + 0.001f;
    const Outline blade{
        {-half, -length * 0.2f}, {half, -length * 0.2f}, {half * 0.35f, length}, {-half * 0.35f, length}};
    const Shape cap = plate(circle({}, dial.radius * 0.15f))
                          .moved({0, 0, -0.002f})
                          .painted(0x17181b, {needle.x + needle.width / 2, needle.y + needle.height / 2});
    return (plate(blade).painted(tint::white, needle) + cap).turned({0, 0, -degrees});
}

// One needle with its names for all three ways of animating it; addNeedle uses just the one that
// the cab asks for.
struct Gauge {
    Dial dial;
    const char* rotated;
    const char* marker;
    const char* frames;
    int frameCount;
    float degreesPerFrame;
    float markerTop; ///< What the controller takes for full scale, as a share of the dial.
};

void addNeedle(BusModel& model, const Spot& face, const Gauge& gauge) {
    BusSection& out = model.sections[0];
    const std::string& form = model.description.cab.gauges;
    const Spot hub = hubOf(face, gauge.dial);
    const Shape atZero = needleFor(gauge.dial, kZero);
    // The needle is already turned to its zero mark, so further angles count from there. "frames"
    // makes one fixed needle for each reading, "markers" one needle whose sweep is recorded with
    // the model, and any other value one needle under its `rotated` name.
    if (form == "frames") {
        for (int frame = 0; frame < gauge.frameCount; ++frame) {
            // For the rev counter a frame is 100 rpm, so frames 0 to 36 cover 0 to 3600 rpm.
            addTurningPart(out, fmt::format("needle {} {}", gauge.frames, frame), Finish::Panel, Placement::Loose, hub,
                           atZero, gauge.degreesPerFrame * float(frame));
        }
    } else if (form == "markers") {
        addTurningPart(out, gauge.marker, Finish::Panel, Placement::Both, hub, atZero);
        model.needleSweeps.emplace_back(gauge.marker, kDialSweep * gauge.markerTop);
    } else {
        addTurningPart(out, fmt::format("needle {}", gauge.rotated), Finish::Panel, Placement::Loose, hub, atZero);
    }
}

void addTellTales(BusSection& out, const Spot& face) {
    constexpr float kSize = 0.031f;
    constexpr const char* kNames[] = {"cp_lights_blinkers_left", "cp_lights_blinkers",  "cp_lights_blinkers_right",
                                      "cp_lights_low_beam",      "cp_lights_high_beam", "stop tell-tale CSR",
                                      "cp_lights_battery",       "cp_lights_handbrake", "brake tell-tale CBK"};
    // The order of the names has to follow TellTale, since `i` picks the name, the place and the
    // cell of the atlas. There are nine names, so Count must not exceed that.
    for (int i = 0; i < int(TellTale::Count); ++i) {
        // Fills rows of three from the top left. The row is a whole-number division: index 5 gives
        // column 1 and row 1, which is 0.033 m right and 0.088 - 0.034 = 0.054 m up.
        const Spot spot =
            face.shifted({float(i % 3 - 1) * (kSize + 0.002f), 0.088f - float(i / 3) * (kSize + 0.003f), -0.005f});
        const Placement placement = std::string_view(kNames[i]).starts_with("cp_") ? Placement::Both : Placement::Loose;
        out.part(kNames[i], Finish::Panel, placement, spot) +=
            plate(kSize, kSize).painted(tint::white, tellTale.cell(i));
    }
}

} // namespace

void addInstruments(BusModel& model, const Spot& centre) {
    constexpr float kModularTopRpm = 4000;
    BusSection& out = model.sections[0];
    const Outline outline =
        rounded(rectangle(-kClusterWidth / 2, -kClusterHeight / 2, kClusterWidth / 2, kClusterHeight / 2), 0.03f);
    out.part("cp_lights_panel", Finish::Panel, Placement::Both) +=
        plate(outline).placed(centre.shifted({0, 0, -0.003f})).painted(tint::white, cluster);
    for (const Dial& dial : {speedDial, rpmDial}) {
        // A ring in profile, standing 1 cm proud of the panel just outside the dial's radius.
        const Shape bezel = lathe({{dial.radius, 0}, {dial.radius + 0.002f, -0.01f}, {dial.radius + 0.006f, 0}}, 32);
        out.insideTrim() += bezel.twoSided().placed(centre.shifted({dial.x, dial.y, -0.003f})).painted(0xd0d4da);
    }
    addNeedle(model, centre, {speedDial, "PNSPD", "cp_pnt_speed", "PPSDX", 126, kDialSweep / kDialTopSpeed, 1});
    // The marker's full scale is 4000 rpm and not the end of the dial, so its recorded sweep is
    // the angle at which the dial shows 4000.
    addNeedle(
        model, centre,
        {rpmDial, "PNRPM", "cp_pnt_rpm", "PRPMX", 37, kDialSweep * 100 / kDialTopRpm, kModularTopRpm / kDialTopRpm});
    // Fixed angles in degrees from straight up, one for each small dial; a further dial needs a
    // further entry here. These needles share one part and do not move.
    constexpr float kReadings[] = {35, 20, -8, 24};
    for (size_t i = 0; i < std::size(smallDials); ++i) {
        out.part("cp_pnt_non_animated", Finish::Panel, Placement::Both) +=
            needleFor(smallDials[i], kReadings[i]).placed(hubOf(centre, smallDials[i]));
    }
    addTellTales(out, centre);
}

} // namespace vantor::coachwork

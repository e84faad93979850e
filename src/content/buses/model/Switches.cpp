// Everything on the dashboard that the driver can press.
#include <fmt/format.h>

#include "content/buses/model/BusModelSteps.h"

namespace vantor::coachwork {

namespace {

using namespace solids;
using namespace panelAtlas;

/// A key that stands `depth` proud of its panel and wears its region on its face.
Shape key(Vec2 size, const AtlasRegion& face, float depth = 0.012f) {
    // The sides borrow their colour from a spot just inside the face's region, at half its height,
    // so that they match the key without a texture of their own.
    const AtlasRegion rim{face.x + 3, face.y + face.height / 2};
    // The body reaches from the panel to -depth, and the face floats 1 mm in front of it. In the
    // same plane the two would flicker.
    return block({-size / 2.0f, 0}, {size / 2.0f, -depth}).painted(tint::white, rim) +
           plate(size.x, size.y).moved({0, 0, -depth - 0.001f}).painted(tint::white, face);
}

// A control is a loose part, which addSection in BusModels.cpp adds under its own name instead of
// merging it into the variants' models. The name is therefore the handle to it, and OFF and ON
// states need names of their own.
Shape& control(BusSection& out, const std::string& name, const Spot& spot, Finish finish = Finish::Panel) {
    return out.part(name, finish, Placement::Loose, spot);
}

void addRockers(BusSection& out, const Spot& face) {
    // The order must match the Rocker values, since the same index picks the code here and the
    // column in the atlas. The loop runs to Rocker::Count, so a new rocker needs a code too.
    constexpr const char* kCodes[] = {"ABLB", "ABHB", "ABL1", "ABL2", "ABL3", "AWB1", "AWBF1"};
    for (int i = 0; i < int(Rocker::Count); ++i) {
        // Keys 0.042 wide at steps of 0.058 leave gaps of 0.016. The seventh ends at 0.144, short
        // of the vent, which begins at 0.1725.
        const Spot spot = face.shifted({-0.225f + 0.058f * float(i), 0.088f, 0});
        control(out, fmt::format("switch {}XOFF", kCodes[i]), spot) +=
            key({0.042f, 0.056f}, rocker.cell(i)).turned({-9, 0, 0});
        // Both states are built on the same spot: ON takes the second cell row and tips the
        // opposite way from OFF.
        control(out, fmt::format("switch {}XON", kCodes[i]), spot) +=
            key({0.042f, 0.056f}, rocker.cell(i, 1)).turned({9, 0, 0});
    }
    out.insideTrim() +=
        plate(0.085f, 0.06f).placed(face.shifted({0.215f, 0.088f, -0.002f})).painted(tint::white, trimAtlas::vent);
}

void addDoorKeys(BusSection& out, const BusDescription& bus, const Spot& face) {
    // Indexed by `door.left`: right doors count in 0, left doors in 1. The numbering restarts for
    // each side, while x moves on for every door so that the keys stay in one row.
    int counts[2] = {0, 0};
    float x = -0.225f;
    for (const BusDescription::Door& door : bus.doors) {
        const int index = counts[door.left]++;
        // Faces for left doors begin at cell 4, so a fifth right door would take the first left
        // door's face. Doors right, right, left give AR1, AR2, AL1 with cells 0, 1, 4.
        const int cell = index + (door.left ? 4 : 0);
        const std::string name = fmt::format("button A{}{}", door.left ? 'L' : 'R', index + 1);
        const Spot spot = face.shifted({x, 0.012f, 0});
        control(out, name + "XOFF", spot) += key({0.04f, 0.056f}, doorKey.cell(cell));
        // The pressed key is 5 mm deep instead of 12, so it sits 7 mm lower.
        control(out, name + "XON", spot) += key({0.04f, 0.056f}, doorKey.cell(cell, 1), 0.005f);
        x += 0.058f;
    }
}

void addClimateAndRadio(BusModel& model, const Spot& face) {
    constexpr const char* kCodes[] = {"AIRC1", "AIRC5", "AIRC6", "AIRC9"};
    BusSection& out = model.sections[0];
    out.part("radio", Finish::Panel, Placement::Loose, face.shifted({0.165f, -0.075f, 0})) +=
        key({0.187f, 0.068f}, radio, 0.008f);
    // The radio is fitted to every bus, the rest only with air conditioning. Without it
    // `climateDisplay` keeps the value it had.
    if (!model.description.airConditioning) return;
    const Spot panel = face.shifted({-0.1f, -0.075f, 0});
    out.insideTrim() += cushion({0.3f, 0.068f, 0.012f}, 0.005f).placed(panel).painted(tint::black);
    for (int i = 0; i < 4; ++i) {
        control(out, fmt::format("climate {}", kCodes[i]),
                panel.shifted({-0.02f + 0.046f * float(i), -0.004f, -0.004f})) +=
            key({0.04f, 0.033f}, climateKey.cell(i), 0.006f);
    }
    // Kept in the model as a place only; no shape is built for the display here. Like the lamps,
    // it lies 2 mm before the housing's front at -0.006.
    model.climateDisplay = panel.shifted({-0.097f, 0, -0.008f});
    // The lamps share the x of the first and the last key, -0.02 and -0.02 + 3 * 0.046 = 0.118,
    // and sit just above them. Moving the keys means moving these as well.
    control(out, "climate on lamp", panel.shifted({-0.02f, 0.022f, -0.008f}), Finish::Screen) +=
        plate(0.016f, 0.005f).painted(0x3cff6a);
    control(out, "climate fan lamp", panel.shifted({0.118f, 0.022f, -0.008f}), Finish::Screen) +=
        plate(0.016f, 0.005f).painted(0x4ab8ff);
}

void addMultiplex(BusSection& out, const Spot& screen) {
    namespace atlas = multiplexAtlas;
    constexpr float kKey = 0.044f;
    // The housing is 0.03 thick and centred at 0.016, so its front comes to rest at 0.001, just
    // behind the screen and keys at 0.
    out.insideTrim() +=
        cushion({0.255f, 0.185f, 0.03f}, 0.012f).placed(screen.shifted({0, 0, 0.016f})).painted(tint::black);
    const auto element = [&](const std::string& name, Vec2 at, Vec2 size, const AtlasRegion& region) {
        control(out, name, screen.shifted({at, 0}), Finish::Multiplex) +=
            plate(size.x, size.y).painted(tint::white, region);
    };
    element("multiplex MUIC", {0, 0.066f}, {0.226f, 0.025f}, atlas::header);
    element("multiplex MUXLST", {-0.057f, 0.033f}, {0.111f, 0.036f}, atlas::stopScreen);
    element("multiplex MUXDES MUIC", {0.057f, 0.033f}, {0.111f, 0.036f}, atlas::signScreen);
    // The order of `kKeys` fixes a key's name, place and atlas cell together. Column 2 lies on the
    // centre line, column 0 at -0.091, and each row is 0.0455 below the one before.
    for (int i = 0; i < int(std::size(atlas::kKeys)); ++i) {
        const int column = i % atlas::kKeysPerRow;
        const int row = i / atlas::kKeysPerRow;
        element(fmt::format("multiplex {} MUIC", atlas::kKeys[i]),
                {float(column - 2) * (kKey + 0.0015f), -0.01f - float(row) * (kKey + 0.0015f)}, Vec2(kKey),
                atlas::key.cell(column, row));
    }
}

void addSelector(BusSection& out, const Spot& face) {
    const Spot base = face.shifted({0.03f, 0.055f, -0.003f});
    control(out, "selector AAUBASE", base, Finish::Trim) +=
        cushion({0.19f, 0.078f, 0.016f}, 0.007f).painted(tint::black);
    int cell = 0;
    for (char gear : {'D', 'N', 'R'}) {
        // Subtracting 1 centres N, with D at -0.058 and R at 0.058. The housing's front is at
        // -0.008 from the base and a pressed key's face at -0.012, so even then it stands 4 mm
        // proud.
        const Spot spot = base.shifted({float(cell - 1) * 0.058f, 0, -0.006f});
        control(out, fmt::format("selector AAU{}XOFF", gear), spot) += key({0.049f, 0.056f}, gearKey.cell(cell));
        control(out, fmt::format("selector AAU{}XON", gear), spot) +=
            key({0.049f, 0.056f}, gearKey.cell(cell, 1), 0.005f);
        ++cell;
    }
}

void addParkingBrakeAndKey(BusSection& out, const Spot& face) {
    const Spot valve = face.shifted({-0.07f, -0.055f, 0});
    out.insideTrim() += cushion({0.06f, 0.1f, 0.02f}, 0.008f).placed(valve).painted(tint::black);
    // The lever starts at the origin, which lies on the valve, so that turning it by 30 degrees
    // either way swings the knob and leaves the foot in place.
    const Shape lever = tube({{0, 0, 0}, {0, 0, -0.06f}}, 0.007f).painted(tint::steel) +
                        cushion({0.036f, 0.036f, 0.05f}, 0.013f).moved({0, 0, -0.07f}).painted(0xc9281e);
    control(out, "parking brake AHBKXOFF", valve, Finish::Trim) += lever.turned({30, 0, 0});
    control(out, "parking brake AHBKXON", valve, Finish::Trim) += lever.turned({-30, 0, 0});

    const Spot lock = face.shifted({0.09f, -0.055f, 0});
    out.insideTrim() += plate(circle({}, 0.022f)).placed(lock.shifted({0, 0, -0.003f})).painted(tint::steel);
    const Shape ignitionKey = block({-0.001f, -0.005f, 0}, {0.001f, 0.005f, -0.02f}).painted(tint::steel) +
                              cushion({0.009f, 0.036f, 0.03f}, 0.004f).moved({0, 0, -0.028f}).painted(tint::black);
    // One copy of the key is built for each position, turned about the lock's axis in steps of 45
    // degrees.
    const std::pair<const char*, float> positions[] = {{"XOFF", 0}, {"XON1", -45}, {"XON2", -90}};
    for (const auto& [state, degrees] : positions) {
        control(out, fmt::format("ignition AKEY{}", state), lock, Finish::Trim) += ignitionKey.turned({0, 0, degrees});
    }
}

} // namespace

// The right panel takes rockers, door keys, climate and radio, the left one the selector, parking
// brake and ignition. Everything goes into section 0, which must exist already.
void addSwitches(BusModel& model, const Spot& left, const Spot& right) {
    const BusDescription& bus = model.description;
    BusSection& out = model.sections[0];
    addRockers(out, right);
    addDoorKeys(out, bus, right);
    addClimateAndRadio(model, right);
    addSelector(out, left);
    addParkingBrakeAndKey(out, left);

    // The two screens stand on the console's far end, where they hide no road.
    const auto standing = [&](float x) { return Spot{right.at({x, 0.265f, -0.02f}), right.euler + Vec3(-12, 6, 0)}; };
    if (bus.cab.multiplex) addMultiplex(out, standing(0.17f));
    if (bus.cab.reverseCamera) {
        // The camera screen takes the multiplex's place if there is none. With both, the multiplex
        // housing begins near 0.17 - 0.1275 = 0.0425 and the camera's ends near -0.075 + 0.1 =
        // 0.025, so they do not touch.
        const Spot screen = standing(bus.cab.multiplex ? -0.075f : 0.17f).shifted({0, -0.025f, 0});
        out.insideTrim() +=
            cushion({0.2f, 0.135f, 0.03f}, 0.012f).placed(screen.shifted({0, 0, 0.016f})).painted(tint::black);
        control(out, "screen CAMRE", screen, Finish::Screen) += plate(0.176f, 0.11f);
    }
}

} // namespace vantor::coachwork

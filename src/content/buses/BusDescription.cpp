/*
 * Turns the JSON files of the built-in buses into BusDescription values and looks them up by code.
 * The first call of busDescriptions() lists the model files and passes each to read(), which
 * merges the file with its family and hands the parts to the small readers. The finished list is
 * kept for the rest of the program, and findBusDescription searches it.
 */
#include "content/buses/BusDescription.h"

#include <algorithm>

#include "platform/files/Files.h"
#include "platform/files/Json.h"

namespace vantor {

namespace {

/// A file states only how it differs from the family that it names.
Json readWithFamily(const std::string& file) {
    const Json own = Json::loadAsset("data/buses/" + file);
    // A family may name a family of its own. If a model names B and B names C, C is patched with B
    // and the result with the model, so the most specific file wins. The chain must end in a file
    // that names no family.
    return own["family"] ? readWithFamily("families/" + own["family"].text() + ".json").patched(own) : own;
}

// Packs the colour as 0xRRGGBB and drops its alpha: red 0x12, green 0x34 and blue 0x56 give
// 0x123456.
std::uint32_t rgbOf(const Json& json) {
    const Color32 colour = Color32::from(json.color());
    return std::uint32_t(colour.r << 16 | colour.g << 8 | colour.b);
}

// The initialisers must keep the order in which the struct declares its fields, or this does not
// compile. No fallback is passed for any key here, unlike the flags of axles and doors in read().
BusDescription::Body readBody(const Json& json) {
    return {.length = json["length"].number(),
            .width = json["width"].number(),
            .height = json["height"].number(),
            .skirt = json["skirt"].number(),
            .frontCorner = json["frontCorner"].number(),
            .rearCorner = json["rearCorner"].number(),
            .roofRadius = json["roofRadius"].number(),
            .rake = json["rake"].number(),
            .rearRake = json["rearRake"].number(),
            .bow = json["bow"].number(),
            .jointAt = json["jointAt"].number(),
            .headlamps = json["headlamps"].text(),
            .tailLamps = json["tailLamps"].text(),
            .frontEngine = json["frontEngine"].flag()};
}

BusDescription::Glazing readGlazing(const Json& json) {
    return {.windscreenBottom = json["windscreenBottom"].number(),
            .windscreenTop = json["windscreenTop"].number(),
            .cabSill = json["cabSill"].number(),
            .sill = json["sill"].number(),
            .top = json["top"].number(),
            .paneLength = json["paneLength"].number(),
            .bonded = json["bonded"].flag(),
            .splitWindscreen = json["splitWindscreen"].flag(),
            .rearWindow = json["rearWindow"].flag()};
}

BusDescription::Saloon readSaloon(const Json& json) {
    return {.cabFloor = json["cabFloor"].number(),
            .floor = json["floor"].number(),
            .rearFloor = json["rearFloor"].number(),
            .rearFloorAt = json["rearFloorAt"].number(),
            .cabLength = json["cabLength"].number(),
            .seatPitch = json["seatPitch"].number(),
            .turnstileAt = json["turnstileAt"].number(),
            .seatColour = rgbOf(json["seatColour"]),
            .railColour = rgbOf(json["railColour"])};
}

BusDescription::Cab readCab(const Json& json) {
    return {.eyeHeight = json["eyeHeight"].number(),
            .eyeAt = json["eyeAt"].number(),
            .gauges = json["gauges"].text(),
            .colour = rgbOf(json["colour"]),
            .multiplex = json["multiplex"].flag(),
            .reverseCamera = json["reverseCamera"].flag()};
}

BusDescription read(const std::string& file) {
    const Json json = readWithFamily("models/" + file);
    const Json drive = json["drive"];
    // The code is taken from the file's name and not from its contents, so renaming a file changes
    // the code that finds the bus.
    BusDescription bus{.code = Files::stem(file),
                       .coach = json["coach"].flag(),
                       .airConditioning = json["airConditioning"].flag(),
                       .rollerSigns = json["rollerSigns"].flag(),
                       .body = readBody(json["body"]),
                       .glazing = readGlazing(json["glazing"]),
                       .wheelRadius = json["wheelRadius"].number(),
                       .saloon = readSaloon(json["saloon"]),
                       .cab = readCab(json["cab"]),
                       .drive = {drive["mass"].number(), drive["peakTorque"].number(), drive["topSpeed"].number(),
                                 drive["gears"].numbers()}};
    for (const Json& axle : json["axles"].items()) {
        bus.axles.push_back({axle["at"].number(), axle["steered"].flag(false), axle["driven"].flag(false)});
    }
    // The file's order is kept and nothing here sorts, so the file itself must list the doors from
    // front to back.
    for (const Json& door : json["doors"].items()) {
        bus.doors.push_back({door["at"].number(), door["width"].number(), door["left"].flag(false),
                             door["entry"].flag(false), door["exit"].flag(false)});
    }
    return bus;
}

} // namespace

// `atZ` is a position in the bus's own space, where the nose has the largest z. With a length of
// 12, a cabLength of 2 and a rearFloorAt of 9, the limits are 4 and -3: z 5 gives the cab's floor,
// 0 the saloon's and -4 the rear deck's.
float BusDescription::floorAt(float atZ) const {
    if (atZ > z(saloon.cabLength)) return saloon.cabFloor;
    // Without the test for 0, a bus with no rear deck would have its limit at the nose, and the
    // whole saloon would get rearFloor.
    if (saloon.rearFloorAt > 0 && atZ < z(saloon.rearFloorAt)) return saloon.rearFloor;
    return saloon.floor;
}

const std::vector<BusDescription>& busDescriptions() {
    // Filled once, on the first call. If a file throws, the list does not count as initialised and
    // the next call reads everything again.
    static const std::vector<BusDescription> all = [] {
        std::vector<BusDescription> buses;
        for (const auto& file : Files::listFiles(Files::assetPath("data/buses/models"), ".json"))
            buses.push_back(read(file));
        return buses;
    }();
    return all;
}

// The match is exact. The pointer leads into the list that busDescriptions() keeps, so it stays
// valid and the caller must not delete it.
const BusDescription* findBusDescription(std::string_view code) {
    const auto found = std::ranges::find(busDescriptions(), code, &BusDescription::code);
    return found == busDescriptions().end() ? nullptr : &*found;
}

} // namespace vantor

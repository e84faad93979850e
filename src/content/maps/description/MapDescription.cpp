/*
 * Reads the JSON files of the maps into plain descriptions and keeps them for the rest of the run.
 * One small reader per kind of entry is handed to `readList`, and `readMap` puts the lists
 * together. Names of road classes and roadsides are resolved here, so a misspelt one stops the
 * loading with an exception instead of turning into a default. References by name, such as a
 * district's road or a line's stations, are stored as text and not looked up.
 */
#include "content/maps/description/MapDescription.h"

#include "platform/files/Files.h"
#include "platform/files/Json.h"

#include <algorithm>
#include <fmt/format.h>

namespace vantor {
namespace {

// Bend radius of a road until its style gives another; it takes the place of the 0 in RoadPoint.
constexpr float kUsualBend = 150;

// A missing entry keeps the fallback, while a name that is present but unknown throws.
Roadside readRoadside(const Json& json, Roadside fallback) {
    if (!json) return fallback;
    const RoadsideLand* land = findRoadside(json.text());
    if (!land) throw std::runtime_error(fmt::format("unknown roadside \"{}\"", json.text()));
    return land->kind;
}

// Changes just what the style mentions and leaves the rest of the point as it was, which lets
// styles build on one another.
void applyStyle(const Json& style, RoadPoint& point) {
    if (const Json name = style["class"]) {
        const RoadClass* found = findRoadClass(name.text());
        if (!found) throw std::runtime_error(fmt::format("unknown road class \"{}\"", name.text()));
        point.kind = found->kind;
    }
    // The entry for one side beats "sides", which beats the present value: "sides" houses with
    // "left" shops gives shops on the left and houses on the right. "sides" is read first, so a
    // wrong name in it throws even where both sides are given.
    point.left = readRoadside(style["left"], readRoadside(style["sides"], point.left));
    point.right = readRoadside(style["right"], readRoadside(style["sides"], point.right));
    point.bend = style["bend"].number(point.bend);
}

RoadDescription readRoad(const Json& json) {
    RoadDescription road{json["name"].text()};
    // One point is carried through the whole loop, so a style holds until a later one changes it.
    // If the second of three points sets a class, the third has it too. The road's own entry
    // serves as the style to start from.
    RoadPoint point{.bend = kUsualBend};
    applyStyle(json, point);
    for (const Json& entry : json["points"].items()) {
        point.position = {entry[0].number(), entry[1].number(), entry[2].number()};
        if (entry.size() > 3) applyStyle(entry[3], point);
        road.points.push_back(point);
    }
    if (road.points.size() < 2) throw std::runtime_error(fmt::format("the road \"{}\" needs two points", road.name));
    return road;
}

DistrictDescription readDistrict(const Json& json) {
    DistrictDescription district{json["road"].text(), json["from"].vec2(), json["to"].vec2()};
    // Any text other than "left" or "right" means both sides.
    const std::string side = json["side"].text("both");
    district.left = side != "right";
    district.right = side != "left";
    // The defaults are those of DistrictDescription, passed back in as fallbacks, so they are kept
    // in one place.
    district.block = json["block"].number(district.block);
    district.depth = json["depth"].number(district.depth);
    district.rows = json["rows"].integer(district.rows);
    district.scenery = readRoadside(json["scenery"], district.scenery);
    return district;
}

StationDescription readStation(const Json& json) {
    // Filled by position: the values must stay in the order of the struct's fields. The same goes
    // for landmarks, lines and variants.
    return {json["name"].text(), json["road"].text(), json["at"].vec2(), json["garage"].flag(false)};
}

WaterDescription readWater(const Json& json) {
    // Without a "width" it is 0, which leaves the points to be an outline rather than a course.
    WaterDescription water{{}, json["level"].number(), json["width"].number(0)};
    for (const Json& point : json["points"].items()) water.points.push_back(point.vec2());
    if (water.points.size() < 2) throw std::runtime_error("a water needs two points");
    return water;
}

LandmarkDescription readLandmark(const Json& json) {
    return {json["kind"].text(), json["at"].vec2(), json["text"].text("")};
}

LineDescription readLine(const Json& json) {
    return {json["name"].text(), json["from"].text(), json["to"].text(""), json["median"].flag(false)};
}

MapVariant readVariant(const Json& json) { return {json["name"].text(), json["dense"].flag(false)}; }

template <class Reader> auto readList(const Json& list, Reader read) {
    // The call inside `decltype` is never run; it just names the reader's result type. The result
    // keeps the order of the file.
    std::vector<decltype(read(list))> result;
    for (const Json& entry : list.items()) result.push_back(read(entry));
    return result;
}

MapDescription readMap(const std::string& file) {
    try {
        const Json json = Json::loadAsset("data/maps/" + file);
        return {.id = Files::stem(file),
                .variants = readList(json["scenes"], readVariant),
                .tiled = json["tiled"].flag(false),
                .roads = readList(json["roads"], readRoad),
                .districts = readList(json["districts"], readDistrict),
                .stations = readList(json["stations"], readStation),
                .waters = readList(json["waters"], readWater),
                .landmarks = readList(json["landmarks"], readLandmark),
                .lines = readList(json["lines"], readLine)};
    } catch (const std::runtime_error& error) {
        // Puts the file's name before the message of any reader. Exceptions of other types pass
        // through unchanged.
        throw std::runtime_error(fmt::format("map {}: {}", file, error.what()));
    }
}

} // namespace

// Stations come first, then signs and gantries, and a repeated text keeps its first place:
// stations A and B with signs A and C give A, B, C. The position in the result is the cell in the
// sign sheet, so a change of order here shifts the texts on the signs.
std::vector<std::string> MapDescription::signTexts() const {
    std::vector<std::string> texts;
    const auto add = [&](const std::string& text) {
        if (std::ranges::find(texts, text) == texts.end()) texts.push_back(text);
    };
    for (const StationDescription& station : stations) add(station.name);
    for (const LandmarkDescription& landmark : landmarks) {
        if (landmark.kind == "sign" || landmark.kind == "gantry") add(landmark.text);
    }
    return texts;
}

const std::vector<MapDescription>& mapDescriptions() {
    // Filled on the first call, and by one thread even if several arrive together. If a file
    // throws, nothing is kept and the next call reads everything again.
    static const std::vector<MapDescription> all = [] {
        std::vector<MapDescription> maps;
        for (const std::string& file : Files::listFiles(Files::assetPath("data/maps"), ".json")) {
            maps.push_back(readMap(file));
        }
        return maps;
    }();
    return all;
}

} // namespace vantor

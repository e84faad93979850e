#pragma once

#include "content/maps/description/RoadClass.h"
#include "content/maps/description/Roadside.h"
#include "platform/math/Math.h"

#include <string>
#include <vector>

namespace vantor {

// What a file of data/maps/ says; docs/maps.md explains the format. Plan positions are (x, z) in map metres.

/// A corner of a road's control polygon, with the style that holds from there on.
struct RoadPoint {
    Vec3 position{};
    RoadKind kind = RoadKind::Street;
    Roadside left = Roadside::Lawn;
    Roadside right = Roadside::Lawn;
    float bend = 0; ///< Radius with which the corner is rounded, if the legs leave room.
};

struct RoadDescription {
    std::string name;
    std::vector<RoadPoint> points;
};

/// A grid of side streets hung on one or both sides of a road.
struct DistrictDescription {
    std::string road;
    Vec2 from{}, to{};
    bool left = true;
    bool right = true;
    float block = 150;
    float depth = 90;
    int rows = 1;
    Roadside scenery = Roadside::Houses;
};

/// A bus station or a garage: a one-way loop off a road, on the side where `at` lies.
struct StationDescription {
    std::string name;
    std::string road;
    Vec2 at{};
    bool garage = false;
};

/// A sea or lake (an outline), or a river (a course with a width).
struct WaterDescription {
    std::vector<Vec2> points;
    float level = 0;
    float width = 0;
};

/// Something that stands by, or over, the road nearest to `at`, on that side of it.
struct LandmarkDescription {
    std::string kind;
    Vec2 at{};
    std::string text;
};

struct LineDescription {
    std::string name;
    std::string from; ///< A station.
    std::string to;   ///< A station; empty for a start in a garage, which has no route.
    /// Keeps to a corridor's bus lane and calls at its median stops, on the left, in place of their kerbside twins.
    bool median = false;
};

/// One scene made from a description. Twins share their roads and differ in how much stands beside them.
struct MapVariant {
    std::string name;
    bool dense = false;
};

struct MapDescription {
    std::string id; ///< The file's stem.
    std::vector<MapVariant> variants;
    bool tiled = false;
    std::vector<RoadDescription> roads;
    std::vector<DistrictDescription> districts;
    std::vector<StationDescription> stations;
    std::vector<WaterDescription> waters;
    std::vector<LandmarkDescription> landmarks;
    std::vector<LineDescription> lines;

    /// The texts of the map's painted signs, each once, in the order of the cells of its sign sheet.
    std::vector<std::string> signTexts() const;
};

/// Every description of data/maps/, read once. Throws std::runtime_error, naming the file and what is wrong in it.
const std::vector<MapDescription>& mapDescriptions();

} // namespace vantor

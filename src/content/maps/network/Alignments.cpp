/*
 * Turns the map description into the centre lines of its roads, with the kind and roadsides that
 * apply from each station on. Main roads are drawn first into a list of their own, which then
 * stays unchanged, because the side roads keep a pointer into it. District streets and station
 * loops are laid out by station and offset on a main road and go into the result after the main
 * roads. Naming an unknown road throws.
 */
#include "content/maps/network/Alignments.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace vantor {
namespace {

constexpr float kSampleStep = 3;
constexpr float kStreetBend = 22;

/// Rounds off the changes of grade, keeping the ends where they are.
Path withSmoothGrades(const Path& path) {
    constexpr int kReach = 10;
    constexpr int kPasses = 2;
    std::vector<Vec3> points = path.points();
    const int last = static_cast<int>(points.size()) - 1;
    for (int pass = 0; pass < kPasses; ++pass) {
        const std::vector<Vec3> before = points;
        for (int i = 0; i <= last; ++i) {
            // The window shrinks towards the ends and stays symmetric: point 2 averages 5 heights,
            // point 0 just its own. So the ends keep their height, and an even grade passes
            // through unchanged. Inside, 10 samples reach 30 m each way.
            const int span = std::min({kReach, i, last - i});
            float sum = 0;
            for (int j = i - span; j <= i + span; ++j) sum += before[j].y;
            points[i].y = sum / (2 * span + 1);
        }
    }
    return Path(points);
}

Alignment drawMainRoad(const RoadDescription& road) {
    std::vector<Vec3> corners;
    std::vector<float> radii;
    for (const RoadPoint& point : road.points) {
        corners.push_back(point.position);
        radii.push_back(point.bend);
    }
    Alignment alignment{road.name, withSmoothGrades(Path::rounded(corners, radii).resampled(kSampleStep)), {}, true};
    for (size_t i = 0; i + 1 < road.points.size(); ++i) {
        const RoadPoint& point = road.points[i];
        // A point's style holds until the next point, so the last point adds none, and a road
        // needs two points to have a style at all. The first starts at exactly 0 to cover the road
        // from its beginning.
        const float from = i == 0 ? 0 : alignment.centre.project(planOf(point.position));
        alignment.styles.push_back({{from, point.left, point.right}, point.kind});
    }
    return alignment;
}

/// Lays out side roads by station and offset from the road that they hang on, at its height.
class SideRoads {
public:
    // Keeps a pointer to the element found, so the list must outlive this object and must not grow
    // meanwhile.
    SideRoads(const std::vector<Alignment>& roads, const std::string& name) {
        const auto found = std::ranges::find(roads, name, &Alignment::name);
        if (found == roads.end()) throw std::runtime_error(fmt::format("no road is called \"{}\"", name));
        parent_ = &*found;
    }

    const Path& centre() const { return parent_->centre; }
    const Alignment::Style& styleAt(float station) const { return parent_->styleAt(station); }

    /// `corners` are (station, offset).
    Alignment draw(const std::vector<Vec2>& corners, RoadKind kind, Roadside left, Roadside right) const {
        std::vector<Vec3> points;
        for (Vec2 corner : corners) points.push_back(centre().at(corner.x).at(corner.y, 0, 0));
        const Path path = Path::rounded(points, std::vector<float>(points.size(), kStreetBend));
        return {"", withSmoothGrades(path.resampled(kSampleStep)), {{{0, left, right}, kind}}};
    }

private:
    const Alignment* parent_;
};

void drawDistrict(const DistrictDescription& district, int side, const SideRoads& roads, std::vector<Alignment>& out) {
    const float a = roads.centre().project(district.from);
    const float b = roads.centre().project(district.to);
    // Blocks stretch or shrink to fill the length evenly: 430 m at a block of 100 m gives 4 blocks
    // of 107.5 m. A short district still gets one.
    const int blocks = std::max(1, static_cast<int>(std::round(std::abs(b - a) / district.block)));
    const auto corner = [&](int column, int row) {
        // Row 0 lies on the centre line of the main road, and the sign of the side puts the other
        // rows left or right of it.
        return Vec2(glm::mix(a, b, static_cast<float>(column) / blocks), side * district.depth * row);
    };
    const auto street = [&](const std::vector<Vec2>& corners) {
        out.push_back(roads.draw(corners, RoadKind::Street, district.scenery, district.scenery));
    };
    for (int row = 1; row <= district.rows; ++row) {
        // The last row bends round to the main road at both ends, so that no street is a dead end.
        const bool outermost = row == district.rows;
        std::vector<Vec2> corners;
        if (outermost) corners.push_back(corner(0, 0));
        for (int column = 0; column <= blocks; ++column) corners.push_back(corner(column, row));
        if (outermost) corners.push_back(corner(blocks, 0));
        street(corners);
    }
    // Cross streets run from the main road through to the last row. The two outer columns are left
    // out because the last row already closes them; 4 blocks give 3 cross streets, and one block
    // none.
    for (int column = 1; column < blocks; ++column) street({corner(column, 0), corner(column, district.rows)});
}

Alignment drawStationLoop(const StationDescription& station, const SideRoads& roads) {
    constexpr float kHalfLength = 95;
    constexpr float kDepthBeyondKerb = 46;
    const float middle = roads.centre().project(station.at);
    const Spot onRoad = roads.centre().at(middle);
    // The loop runs with the traffic of its own side of the road.
    const float side = sideOf(onRoad.forward, atHeight(station.at, 0) - onRoad.position) > 0 ? 1 : -1;
    const Alignment::Style& style = roads.styleAt(middle);
    const Roadside around = side > 0 ? style.stretch.right : style.stretch.left;
    // On the right, a station at 500 is entered at 405 and left at 595; on the left it is the
    // other way round.
    const float in = middle - side * kHalfLength;
    const float out = middle + side * kHalfLength;
    const float depth = side * (roadClass(style.kind).kerb() + kDepthBeyondKerb);
    // In either direction the loop has the main road on its left, so that side is park, and the
    // outer side takes on the surroundings if they are built up.
    return roads.draw({{in, 0}, {in, depth}, {out, depth}, {out, 0}}, RoadKind::Platform, Roadside::Park,
                      landOf(around).builtUp ? around : Roadside::Park);
}

} // namespace

// Takes the last style that starts at or before the station, which relies on styles being in
// rising order. A station before the first gets the first, and the list must not be empty.
const Alignment::Style& Alignment::styleAt(float at) const {
    const Style* current = &styles.front();
    for (const Style& style : styles) {
        if (style.stretch.from <= at) current = &style;
    }
    return *current;
}

std::vector<Alignment> drawAlignments(const MapDescription& description) {
    std::vector<Alignment> mainRoads;
    for (const RoadDescription& road : description.roads) mainRoads.push_back(drawMainRoad(road));

    std::vector<Alignment> all = mainRoads;
    for (const DistrictDescription& district : description.districts) {
        const SideRoads roads(mainRoads, district.road);
        if (district.left) drawDistrict(district, -1, roads, all);
        if (district.right) drawDistrict(district, 1, roads, all);
    }
    for (size_t i = 0; i < description.stations.size(); ++i) {
        const StationDescription& station = description.stations[i];
        all.push_back(drawStationLoop(station, SideRoads(mainRoads, station.road)));
        // The index into the description's stations marks this road as a station loop; the
        // landscape levels a wider yard beside roads where it is not negative.
        all.back().station = static_cast<int>(i);
    }
    return all;
}

} // namespace vantor

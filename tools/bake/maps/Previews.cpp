/*
 * Draws plan views of a road network, fitted to a set of points, for the whole map and for each
 * line. Building a `Chart` fixes the scale and centre and paints the background; routes and
 * stations then go on top, and the result can be saved more than once. World positions pass
 * through one conversion to pixels. Station names remember the space they take, so the order in
 * which stations are drawn decides which gets the better place.
 */
#include "bake/maps/Previews.h"

#include "bake/common/Painter.h"
#include "content/maps/network/Routes.h"

#include <algorithm>

namespace vantor::bake {
namespace {

const Vec2 kSize(768, 432);
constexpr Color kLand = Color::hex(0xdde8c8);
constexpr Color kWater = Color::hex(0x8cc8e8);
constexpr Color kRoute = Color::hex(0x1868d8);
constexpr Color kInk = Color::hex(0x202830);

/// A plan of the part of a map round some points, north up.
class Chart {
public:
    // `shown` must not be empty, since its first point starts the bounds. The chart keeps a
    // reference to the network, which must outlive it.
    Chart(const MapDescription& map, const RoadNetwork& network, const std::vector<Vec3>& shown) : network_(network) {
        constexpr float kLeastExtent = 420;
        const Vec2 margin(210, 110);
        Bounds bounds{shown.front(), shown.front()};
        for (const Vec3& point : shown) bounds.include(point);
        // The floor of 420 stops a short line from filling the picture. Points spanning 200 by 100
        // give fits of 558 / 420 = 1.33 and 322 / 420 = 0.77, and the smaller is used so that both
        // directions fit.
        const Vec2 fit = (kSize - margin) / glm::max(planOf(bounds.size()), kLeastExtent);
        scale_ = std::min(fit.x, fit.y);
        centre_ = planOf(bounds.center());
        // Drawing starts only once the scale and centre are set, as `pixelOf` reads both. Each
        // layer covers the one before.
        drawLand();
        for (const WaterDescription& water : map.waters) drawWater(water);
        drawRoads();
        drawScale();
    }

    void drawRoute(const Path& route, const std::vector<Way>& ways) {
        // The wider white stroke leaves a rim of 1.75 pixels on each side of the blue.
        stroke(route, Color::white(), 9);
        stroke(route, kRoute, 5.5f);
        for (const Stop& stop : network_.stops) {
            if (std::ranges::count(ways, stop.way) > 0)
                dot(network_.at(stop.way, stop.station).position, 3.2f, Color::white(), kRoute);
        }
    }

    void drawStation(const Station& station, Color color) {
        const Vec3 position = network_.startOf(station).position;
        dot(position, 7, color, Color::white());
        // Above the mark, or wherever no other name is.
        const Vec2 size(station.name.size() * 8.5f + 10, 22);
        for (const float rise : {-21.0f, 21.0f, -44.0f, 44.0f}) {
            // The clamp keeps the whole box inside the picture, which can move it from the height
            // tried.
            const Vec2 at = glm::clamp(pixelOf(planOf(position)) + Vec2(0, rise), size / 2.0f, kSize - size / 2.0f);
            const auto covers = [&](const Rect& other) {
                // Boxes overlap when their centres are nearer than half their summed sizes in both
                // directions; boxes that only touch do not count.
                return glm::all(glm::lessThan(glm::abs(other.center() - at), (other.size() + size) / 2.0f));
            };
            // If all four places are taken, the loop runs out and the station keeps its mark but
            // gets no name.
            if (std::ranges::any_of(labels_, covers)) continue;
            labels_.push_back({at - size / 2.0f, at + size / 2.0f});
            painter_.setColor(Color::white().withAlpha(0.9f));
            painter_.rect(labels_.back().min, size, 6);
            painter_.setColor(kInk);
            return painter_.text(station.name, at, {.size = 15, .maxWidth = size.x - 8});
        }
    }

    void save(const std::string& resource) const { painter_.save(resource); }

private:
    // Plan y grows to the north and pixel y downwards, hence the negative scale. At 0.5 pixels to
    // the metre, a point 100 m north of the centre lands at y = 216 - 50 = 166.
    Vec2 pixelOf(Vec2 point) const { return kSize / 2.0f + (point - centre_) * Vec2(scale_, -scale_); }

    void dot(Vec3 position, float radius, Color color, Color rim) {
        painter_.setColor(rim);
        painter_.circle(pixelOf(planOf(position)), radius + 2);
        painter_.setColor(color);
        painter_.circle(pixelOf(planOf(position)), radius);
    }

    // Adds to the context's current path. It relies on the last stroke or fill having emptied that
    // path, so that the first point starts a new one.
    void trace(Vec2 point) { cairo_line_to(painter_.cairo(), pixelOf(point).x, pixelOf(point).y); }

    void strokeTraced(Color color, float width) {
        painter_.setColor(color);
        cairo_set_line_width(painter_.cairo(), width);
        cairo_set_line_cap(painter_.cairo(), CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(painter_.cairo(), CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(painter_.cairo());
    }

    void stroke(const Path& path, Color color, float width) {
        for (const Vec3& point : path.points()) trace(planOf(point));
        strokeTraced(color, width);
    }

    void drawLand() {
        constexpr float kStep = 50;
        for (const Road& road : network_.roads) {
            for (float station = 0; station < road.centre.length(); station += kStep) {
                for (const int side : {-1, 1}) {
                    const RoadsideLand& land = landOf(road.roadside(station, side));
                    if (!land.builtUp && land.woods < 0.5f) continue;
                    // The reach is in metres but has a least size in pixels. For built-up land at
                    // a scale of 0.1, 55 m would be 5.5 pixels, so it is raised to 60 m, or 6
                    // pixels.
                    const float reach = std::max(land.builtUp ? 55.0f : 150.0f, (land.builtUp ? 6 : 12) / scale_);
                    painter_.setColor(Color::hex(land.builtUp ? 0xe8dccc : 0xb0d098));
                    // The centre lies 0.7 of the reach out from the road, so the patch runs under
                    // it and neighbouring patches merge. The roads are painted over this later.
                    painter_.circle(pixelOf(planOf(road.centre.at(station).at(side * reach * 0.7f, 0, 0))),
                                    reach * scale_);
                }
            }
        }
    }

    void drawWater(const WaterDescription& water) {
        for (Vec2 point : water.points) trace(point);
        // With a width, the points are the middle of a stream, kept at least 2 pixels wide;
        // without one, they are the outline of an area to fill.
        if (water.width > 0) return strokeTraced(kWater, std::max(2.0f, water.width * scale_));
        painter_.setColor(kWater);
        cairo_fill(painter_.cairo());
    }

    void drawRoads() {
        // All the casings go down before any surface. In a single pass, the casing of a later road
        // would cut across the roads it meets.
        for (const bool casing : {true, false}) {
            for (const Road& road : network_.roads) {
                if (road.kind == RoadKind::Railway) {
                    stroke(road.centre, Color::grey(0.5f), 1.2f);
                    continue;
                }
                // The path is carried on to both junction centres, so that roads meeting there
                // join without a gap.
                trace(planOf(network_.junctions[road.startJunction].centre));
                for (const Vec3& point : road.centre.points()) trace(planOf(point));
                trace(planOf(network_.junctions[road.endJunction].centre));
                const float width = std::max(road.main ? 3.0f : 1.0f, 2 * road.section().kerb() * scale_);
                const Color surface =
                    !road.main ? Color::white() : Color::hex(road.section().median > 0 ? 0xf8b050 : 0xffe488);
                strokeTraced(casing ? Color::hex(0x9c9484) : surface, width + (casing ? 1.6f : 0));
            }
        }
    }

    void drawScale() {
        int metres = 50;
        for (const int longer : {100, 200, 500, 1000, 2000, 5000}) {
            // The lengths ascend, so the last one under 130 pixels wins. At a scale of 0.2, 500 m
            // takes 100 pixels and 1000 m would take 200, so the bar shows 500 m. If none fits, 50
            // m stays.
            if (longer * scale_ < 130) metres = longer;
        }
        const Vec2 start(18, kSize.y - 18);
        painter_.setColor(kInk);
        painter_.line(start, start + Vec2(metres * scale_, 0), 3);
        painter_.text(metres < 1000 ? std::to_string(metres) + " m" : std::to_string(metres / 1000) + " km",
                      start - Vec2(0, 13), {.size = 13, .align = 0});
    }

    const RoadNetwork& network_;
    Painter painter_{int(kSize.x), int(kSize.y), kLand};
    Vec2 centre_;
    float scale_ = 1;
    // Boxes of the names placed so far, in pixels.
    std::vector<Rect> labels_;
};

void bakeLine(const MapDescription& map, const RoadNetwork& network, const LineDescription& line) {
    const Station& first = network.stationNamed(line.from);
    const bool routed = !line.to.empty();
    // A line without a destination has no route, so the chart is fitted to the road of its first
    // station.
    const Path route = routed ? routeOf(network, line) : network.roads[first.road].centre;
    Chart chart(map, network, route.points());
    if (routed) chart.drawRoute(route, findWays(network, line));
    // The far end is drawn first: it has first choice of a place for its name, while the start's
    // mark lies on top if the two overlap. A line that returns to its start gets only the start's
    // mark.
    if (routed && line.to != line.from) chart.drawStation(network.stationNamed(line.to), Color::hex(0xd83830));
    chart.drawStation(first, Color::hex(0x20a050));
    for (const MapVariant& variant : map.variants) chart.save("imgsLinhas/" + variant.name + "/" + line.name);
}

} // namespace

void bakePreviews(const MapDescription& map, const RoadNetwork& network) {
    std::vector<Vec3> points;
    // The chart is fitted to the points of all the roads, so the network needs at least one road
    // with points.
    for (const Road& road : network.roads)
        points.insert(points.end(), road.centre.points().begin(), road.centre.points().end());
    Chart chart(map, network, points);
    for (const Station& station : network.stations) {
        if (!station.garage) chart.drawStation(station, kRoute);
    }
    // The variants share the map's roads, so one drawing is saved under each name.
    for (const MapVariant& variant : map.variants) chart.save("imgsMapas/" + variant.name);
    for (const LineDescription& line : map.lines) bakeLine(map, network, line);
}

} // namespace vantor::bake

/*
 * Cuts the alignments into roads that run from junction to junction. Meeting points are gathered
 * first and turned into cuts along each alignment, and each pair of neighbouring cuts becomes a
 * road whose two ways are entered as arms. Once the arms are known, each gets a rim distance that
 * leaves room for the corners, and the roads are shortened to it and eased to the junctions'
 * heights. Railways are kept out of the index and so are not cut; they are appended whole at the
 * end.
 */
#include "content/maps/network/Junctions.h"

#include "content/maps/network/PathIndex.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <map>

namespace vantor {
namespace {

/// Meeting points closer than this are one junction, and a road this close to a junction joins it.
constexpr float kSnapDistance = 8;
/// Wide enough for a coach to turn right without mounting the kerb.
constexpr float kCornerRadius = 8.5f;
constexpr float kShortestRoad = 6;

// Solves first.a + along * t = second.a + across * u on the plan, and both shares have to lie in
// 0..1. With first from (0, 0) to (10, 0) and second from (4, -5) to (4, 5), t is 0.4 and u is
// 0.5, which gives (4, 0). The height is that of the first segment.
std::optional<Vec3> crossing(const PathIndex::Segment& first, const PathIndex::Segment& second) {
    const Vec3 along = first.b - first.a;
    const Vec3 across = second.b - second.a;
    const float sine = sideOf(along, across);
    if (std::abs(sine) < 1e-3f) return std::nullopt;
    const float t = sideOf(second.a - first.a, across) / sine;
    const float u = sideOf(second.a - first.a, along) / sine;
    if (t < 0 || t > 1 || u < 0 || u > 1) return std::nullopt;
    return first.a + along * t;
}

std::vector<Junction> findJunctions(const std::vector<Alignment>& alignments, const PathIndex& index) {
    std::vector<Junction> junctions;
    const auto add = [&](Vec3 point) {
        const bool known = std::ranges::any_of(junctions, [&](const Junction& junction) {
            return glm::distance(planOf(junction.centre), planOf(point)) < kSnapDistance;
        });
        if (!known) junctions.push_back({point, {}});
    };
    // Ends and changes of kind go in before crossings, and the first point within the snap
    // distance wins, so a crossing 5 m from a junction placed at a road's end adds none of its
    // own.
    for (const Alignment& alignment : alignments) {
        if (alignment.isRailway()) continue;
        add(alignment.centre.start().position);
        add(alignment.centre.end().position);
        for (size_t i = 1; i < alignment.styles.size(); ++i) {
            const Alignment::Style& style = alignment.styles[i];
            if (style.kind != alignment.styles[i - 1].kind) add(alignment.centre.at(style.stretch.from).position);
        }
    }
    for (const PathIndex::Segment& segment : index.segments()) {
        // Looks only around the segment's start, so a crossing is sure to be found while segments
        // are no longer than the index's reach. The test below takes each pair of paths in one
        // order and skips a path's crossings with itself.
        for (uint32_t other : index.near(planOf(segment.a))) {
            if (index.segment(other).path <= segment.path) continue;
            if (const auto point = crossing(segment, index.segment(other))) add(*point);
        }
    }
    return junctions;
}

/// For each alignment, the junctions on it by station.
std::vector<std::map<float, int>> findCuts(const std::vector<Alignment>& alignments, const PathIndex& index,
                                           const std::vector<Junction>& junctions) {
    std::vector<std::map<float, int>> cuts(alignments.size());
    for (int j = 0; j < static_cast<int>(junctions.size()); ++j) {
        const Vec2 centre = planOf(junctions[j].centre);
        std::map<int, std::pair<float, float>> nearest; // Distance and station, by alignment.
        for (uint32_t number : index.near(centre)) {
            const PathIndex::Segment& segment = index.segment(number);
            const float share = nearestShare(centre, planOf(segment.a), planOf(segment.b));
            const std::pair candidate(glm::distance(centre, planOf(glm::mix(segment.a, segment.b, share))),
                                      glm::mix(segment.stationA, segment.stationB, share));
            if (candidate.first > kSnapDistance) continue;
            auto& best = nearest.try_emplace(segment.path, candidate).first->second;
            best = std::min(best, candidate);
        }
        for (const auto& [path, found] : nearest) {
            const Path& line = alignments[path].centre;
            // A junction near an end cuts at the end itself: one that is nearest to station 195 of
            // a 200 m road cuts at 200, as 195 would leave a stub. A closed loop can match at both
            // ends and then gets both cuts.
            const bool atStart = glm::distance(centre, planOf(line.start().position)) < kSnapDistance;
            const bool atEnd = glm::distance(centre, planOf(line.end().position)) < kSnapDistance;
            if (atStart) cuts[path][0] = j;
            if (atEnd) cuts[path][line.length()] = j;
            if (!atStart && !atEnd) cuts[path][found.second] = j;
        }
    }
    return cuts;
}

Road pieceOf(const Alignment& alignment, float from, float to) {
    Road road{.kind = alignment.styleAt((from + to) / 2).kind,
              .centre = alignment.centre.slice(from, to),
              .stretches = {},
              .main = alignment.main,
              .station = alignment.station};
    // Drops all but the last style that starts at or before the piece, then adds those that start
    // inside it. Styles from 0, 50 and 120, cut to 60..200, give stretches from -10 and 60.
    for (const Alignment::Style& style : alignment.styles) {
        if (style.stretch.from <= from) road.stretches.clear();
        if (style.stretch.from >= to) break;
        road.stretches.push_back({style.stretch.from - from, style.stretch.left, style.stretch.right});
    }
    return road;
}

/// How far from the junction's centre an arm has to end to leave room for the corners beside it.
float rimDistance(const RoadNetwork& network, const Junction& junction, Way arm) {
    constexpr float kTaperLength = 5; // For each metre that the kerb moves sideways, on each side of the centre.
    constexpr float kStraightOn = -0.85f;
    const float kerb = network.section(arm).kerb();
    float distance = 4;
    for (Way other : junction.arms) {
        if (other == arm) continue;
        const float otherKerb = network.section(other).kerb();
        const float cosine = glm::dot(network.start(arm).forward, network.start(other).forward);
        if (cosine < kStraightOn) {
            distance = std::max(distance, std::abs(kerb - otherKerb) * kTaperLength);
            continue;
        }
        // The first two terms below give the point where the two kerb lines cross, the last one
        // the tangent length of the corner's arc. Two roads at a right angle with kerbs at 5 m
        // need 5 + 0 + 8.5 = 13.5 m. The floor under the sine keeps arms at a narrow angle from
        // asking for endless room.
        const float sine = std::max(0.3f, std::sqrt(std::max(0.0f, 1 - cosine * cosine)));
        distance = std::max(distance, (otherKerb + kerb * cosine + kCornerRadius * (1 + cosine)) / sine);
    }
    return distance;
}

/// Shortens a road to the rims of its junctions and eases its ends to their heights.
void fitBetweenJunctions(Road& road, float startRim, float endRim, const std::vector<Junction>& junctions) {
    constexpr float kEasingLength = 45;
    if (startRim + endRim + kShortestRoad > road.centre.length()) {
        const Vec3 where = road.centre.start().position;
        throw std::runtime_error(fmt::format("two junctions near ({:.0f}, {:.0f}) are too close", where.x, where.z));
    }
    const Path inner = road.centre.slice(startRim, road.centre.length() - endRim);
    // No longer than the road itself, so that the easing from one end has faded out at the other
    // and both ends land on their junctions' heights. Half way through the easing, half the step
    // is left.
    const float easing = std::min(kEasingLength, inner.length());
    const float startStep = junctions[road.startJunction].centre.y - inner.start().position.y;
    const float endStep = junctions[road.endJunction].centre.y - inner.end().position.y;
    std::vector<Vec3> points = inner.points();
    for (size_t i = 0; i < points.size(); ++i) {
        points[i].y += startStep * (1 - glm::smoothstep(0.0f, easing, inner.station(i))) +
                       endStep * (1 - glm::smoothstep(0.0f, easing, inner.length() - inner.station(i)));
    }
    road.centre = Path(points);
    for (Stretch& stretch : road.stretches) stretch.from -= startRim;
}

} // namespace

void cutAtJunctions(const std::vector<Alignment>& alignments, RoadNetwork& network) {
    PathIndex index(kSnapDistance);
    for (size_t i = 0; i < alignments.size(); ++i) {
        if (!alignments[i].isRailway()) index.add(static_cast<int>(i), alignments[i].centre);
    }
    network.junctions = findJunctions(alignments, index);

    const auto cuts = findCuts(alignments, index, network.junctions);
    for (size_t i = 0; i < alignments.size(); ++i) {
        if (cuts[i].empty()) continue;
        for (auto from = cuts[i].begin(), to = std::next(from); to != cuts[i].end(); from = to++) {
            const int number = static_cast<int>(network.roads.size());
            Road& road = network.roads.emplace_back(pieceOf(alignments[i], from->first, to->first));
            road.startJunction = from->second;
            road.endJunction = to->second;
            network.junctions[from->second].arms.push_back({number, false});
            network.junctions[to->second].arms.push_back({number, true});
        }
    }

    // All rims are worked out before any road is shortened, because they read the headings where
    // the roads still reach their junctions.
    std::map<Way, float> rims;
    for (Junction& junction : network.junctions) {
        std::ranges::sort(junction.arms, {}, [&](Way arm) { return network.start(arm).yawDegrees(); });
        for (Way arm : junction.arms) rims[arm] = rimDistance(network, junction, arm);
    }
    for (int i = 0; i < static_cast<int>(network.roads.size()); ++i) {
        fitBetweenJunctions(network.roads[i], rims[{i, false}], rims[{i, true}], network.junctions);
    }
    for (const Alignment& alignment : alignments) {
        // Added after the fitting, since railways have no junctions to be fitted between.
        if (alignment.isRailway()) network.roads.push_back(pieceOf(alignment, 0, alignment.centre.length()));
    }
}

} // namespace vantor

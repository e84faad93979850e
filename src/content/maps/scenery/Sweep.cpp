/*
 * Turns a path and a cross-section into strips of quads, and splits or samples paths for other
 * builders. Work goes step by step between neighbouring points of the path, and the middle of a
 * step decides whether the tile takes it, whole or not at all. Each accepted step is drawn from
 * the full profile and, if the style is solid, gets collision quads from a thinned one.
 */
#include "content/maps/scenery/Sweep.h"

#include "content/maps/scenery/Site.h"

namespace vantor {

float repeatOf(Layer layer) {
    switch (layer) {
    case Layer::Ground:
    case Layer::CoarseGround: return 12;
    case Layer::Asphalt: return 7.5f;
    case Layer::Track: return 4.4f;
    default: return 3.4f;
    }
}

void sweep(Scenery& scenery, const Path& path, const std::vector<ProfilePoint>& profile, const SweepStyle& style) {
    const float repeat = repeatOf(style.layer);
    // Ground and asphalt meet other pieces of themselves at any angle, so their textures are fixed to the map.
    const bool fixedToMap = style.layer == Layer::Asphalt || style.layer == Layer::Ground;
    for (size_t step = 1; step < path.points().size(); ++step) {
        const Spot near = path.atPoint(step - 1);
        const Spot far = path.atPoint(step);
        const Vec3 middle = (near.position + far.position) / 2.0f;
        if (!scenery.tile.holds(middle)) continue;
        MeshBuilder& mesh = scenery.mesh(style.layer, middle);
        // Starts again at each step, while the other texture axis follows the station, so a
        // repeating texture runs on over the joints between steps.
        float across = 0;
        for (size_t i = 1; i < profile.size(); ++i) {
            const ProfilePoint& a = profile[i - 1];
            const ProfilePoint& b = profile[i];
            const float width = length(Vec2(b.x - a.x, b.y - a.y));
            // A place listed twice with two colours has no strip of its own, but gives a hard
            // colour edge between its neighbours.
            if (width == 0) continue;
            const std::array corners{near.at(a.x, a.y, 0), far.at(a.x, a.y, 0), far.at(b.x, b.y, 0),
                                     near.at(b.x, b.y, 0)};
            std::array uvs = cornersOf(
                {Vec2(across, path.station(step - 1)) / repeat, Vec2(across + width, path.station(step)) / repeat});
            if (style.picture) {
                const std::array upright = cornersOf(*style.picture);
                // Shifting by one corner is a quarter turn: the picture's second axis runs across
                // the profile from `a` to `b`, not along the path.
                uvs = {upright[3], upright[0], upright[1], upright[2]};
            }
            for (size_t corner = 0; fixedToMap && corner < uvs.size(); ++corner)
                uvs[corner] = scenery.groundUv(corners[corner], repeat);
            addQuad(mesh, corners, uvs, {a.color, a.color, b.color, b.color});
            across += width;
        }
        if (!style.solid) continue;
        // The collisions need only the corners of the profile, not the points that shade it.
        size_t from = 0;
        for (size_t to = 1; to < profile.size(); ++to) {
            const ProfilePoint& a = profile[from];
            const ProfilePoint& b = profile[to];
            // Heights 0, 0, 0, 0.15 give two quads: point 1 is skipped, point 2 ends the level
            // part, and the last point always closes a quad.
            if (to + 1 < profile.size() && a.y == b.y && b.y == profile[to + 1].y) continue;
            scenery.solid(*style.solid)
                .quad(near.at(a.x, a.y, 0), far.at(a.x, a.y, 0), far.at(b.x, b.y, 0), near.at(b.x, b.y, 0));
            from = to;
        }
    }
}

std::vector<Path> runsOf(const Path& path, const std::function<bool(float station)>& test) {
    std::vector<Path> runs;
    std::optional<float> from;
    for (size_t i = 0; i < path.points().size(); ++i) {
        // False at the last point, which has no step after it, so a run still open there is
        // closed.
        const bool passes = i + 1 < path.points().size() && test((path.station(i) + path.station(i + 1)) / 2);
        if (passes && !from) from = path.station(i);
        if (passes || !from) continue;
        runs.push_back(path.slice(*from, path.station(i)));
        from.reset();
    }
    return runs;
}

void alongPath(const Scenery& scenery, const Path& path, float spacing,
               const std::function<void(Spot, float station)>& place) {
    // A length of 100 with spacing 30 gives 3 places, at 16.7, 50 and 83.3. Under half a spacing
    // the count is 0 and nothing is placed.
    const int count = roundToInt(path.length() / spacing);
    for (int i = 0; i < count; ++i) {
        const float station = path.length() * (i + 0.5f) / count;
        if (const Spot spot = path.at(station); scenery.tile.holds(spot.position)) place(spot, station);
    }
}

} // namespace vantor

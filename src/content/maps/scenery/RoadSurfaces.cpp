/*
 * Builds the ground that wheels and feet touch: asphalt, kerbs, pavements, verges, medians, bridge
 * sides and track. Most pieces are a profile of points, each with an offset to the right, a height
 * and a colour, swept along a path into a visible layer and a solid. A way makes its right-hand
 * half, and the way running backwards makes the other. addRoadSurfaces treats the ways first and
 * then fills each junction whose centre the tile holds with a fan of asphalt edged by pavements or
 * verges.
 */
#include "content/maps/ground/Ground.h"
#include "content/maps/network/Sites.h"
#include "content/maps/scenery/Roads.h"
#include "content/maps/scenery/Site.h"
#include "content/maps/scenery/Sweep.h"

namespace vantor {
namespace {

using Solid = Scenery::Solid;

constexpr Color kAsphalt = Color::grey(0.92f);
constexpr Color kLaneMiddle = Color::grey(0.8f);
constexpr Color kShoulder = Color::hex(0xfff9ee);
constexpr Color kBusLane = Color::hex(0xffa596);
constexpr Color kConcrete = Color::hex(0xcfccc4);
constexpr Color kGravel = Color::hex(0xb09472);
constexpr float kKerbWidth = 0.2f;

/// From the centre line to the right-hand kerb. Oil darkens the middle of each lane.
void addCarriageway(Scenery& scenery, const Path& centre, const RoadClass& section) {
    std::vector<ProfilePoint> profile;
    // Goes from the innermost lane to the kerb lane, so that offsets grow to the right. A lane
    // adds its left edge and its darker middle; its right edge is the left edge of the next, or
    // the lanes' edge below. A one-way road skips this and has a single dark strip.
    for (int lane = section.lanes - 1; lane >= 0 && !section.oneWay; --lane) {
        const bool busLane = section.kind == RoadKind::Corridor && lane == section.lanes - 1;
        const Color tint = busLane ? kBusLane : Color::white();
        const float middle = section.laneOffset(lane);
        // The innermost lane starts at the centre line itself, so the asphalt also runs on beneath
        // a median.
        profile.push_back({lane == section.lanes - 1 ? 0 : middle - section.laneWidth / 2, 0, kAsphalt * tint});
        profile.push_back({middle, 0, kLaneMiddle * tint});
        // A second point where the next lane begins ends the red sharply. Without it the colour
        // would fade across half of the next lane.
        if (busLane) profile.push_back({middle + section.laneWidth / 2, 0, kAsphalt * tint});
    }
    if (section.oneWay) profile.push_back({0, 0, kLaneMiddle});
    profile.push_back({section.lanesEdge(), 0, kAsphalt});
    profile.push_back({section.kerb(), 0, kShoulder});
    sweep(scenery, centre, profile, {Layer::Asphalt, Solid::Paved});
}

void addVerge(Scenery& scenery, const Path& kerb) {
    // The verge falls away gently, to 0.45 below the kerb at 4 out, and gravel blends into grass
    // between 0.6 and 1.5.
    sweep(scenery, kerb,
          {{0, 0, kGravel}, {0.6f, -0.02f, kGravel}, {1.5f, -0.05f, kGrassColor}, {4, -0.45f, kGrassColor}},
          {Layer::Ground, Solid::Soil});
}

void addBridgeSide(Scenery& scenery, const Path& kerb) {
    constexpr float kPierSpacing = 22;
    // The outline goes up the inside of the parapet, over its top, down the outer face and back 8
    // under the deck, where it is darkest.
    sweep(scenery, kerb,
          {{0, 0, kConcrete * 0.7f},
           {0.15f, 0.95f, kConcrete},
           {0.45f, 0.95f, kConcrete},
           {0.45f, -1.3f, kConcrete * 0.8f},
           {-8, -1.3f, kConcrete * 0.4f}},
          {Layer::Props, Solid::Obstacles, Atlas::areaOf(Atlas::Prop::Concrete)});
    alongPath(scenery, kerb, kPierSpacing, [&](Spot spot, float) {
        // The pier is 12 tall around a middle at -7, so it spans -13 to -1 and its top reaches 0.3
        // into the deck, whose underside is at -1.3.
        Site(scenery, spot).made(Atlas::Prop::Concrete, kConcrete).box({-1.5f, -7, 0}, {1.6f, 12, 1.2f});
    });
}

void addRoadEdge(Scenery& scenery, Way way, const Path& centre) {
    const RoadClass& section = scenery.network.section(way);
    const auto onBridge = [&](float station) { return scenery.land.isBridge(centre.at(station).position); };
    const auto byBeach = [&](float station) { return scenery.network.roadside(way, station) == Roadside::Beach; };
    // The bridge side stands at the outer edge, beyond any pavement. Pavements run on across
    // bridges, while verges stop there because no soil lies beside the deck.
    for (const Path& run : runsOf(centre, onBridge)) addBridgeSide(scenery, run.offset(section.outerEdge()));
    if (section.pavement == 0) {
        for (const Path& run : runsOf(centre, std::not_fn(onBridge))) addVerge(scenery, run.offset(section.kerb()));
        return;
    }
    for (const Path& run : runsOf(centre, byBeach))
        addPavement(scenery, run.offset(section.kerb()), section.pavement, Layer::Promenade);
    for (const Path& run : runsOf(centre, std::not_fn(byBeach)))
        addPavement(scenery, run.offset(section.kerb()), section.pavement, Layer::Paving);
}

/// The right-hand half of it: a raised strip in town, a concrete barrier outside.
void addMedian(Scenery& scenery, const Path& centre, const RoadClass& section) {
    if (section.pavement == 0) {
        sweep(scenery, centre,
              {{0, 0.85f, kConcrete},
               {0.1f, 0.85f, kConcrete},
               {0.18f, 0.3f, kConcrete * 0.9f},
               {0.36f, 0, kConcrete * 0.65f}},
              {Layer::Props, Solid::Obstacles, Atlas::areaOf(Atlas::Prop::Concrete)});
        return;
    }
    // A median of 3 gives an edge at 1.35: the top surface reaches 1.15, the kerb stones 1.3, and
    // the face drops to the asphalt at 1.35. The painted line beside it is centred at 1.6.
    const float edge = section.median / 2 - 0.15f;
    const bool grassy = section.kind == RoadKind::Avenue;
    const Color top = grassy ? kGrassColor : Color::white();
    sweep(scenery, centre, {{0, kKerbHeight, top}, {edge - kKerbWidth, kKerbHeight, top}},
          {grassy ? Layer::Ground : Layer::Paving, Solid::Paved});
    sweep(scenery, centre,
          {{edge - kKerbWidth, kKerbHeight, kConcrete},
           {edge - 0.05f, kKerbHeight, kConcrete},
           {edge, 0, kConcrete * 0.65f}},
          {Layer::Props, Solid::Paved, plainArea()});
    if (!scenery.tile.holds(centre.start().position)) return;
    Site nose(scenery, centre.start());
    // A round end for the median, cut to the same edge. It stays 0.01 below the top surface so
    // that the two do not flicker where they overlap. Each way rounds off its own start.
    nose.plain(kConcrete).cylinder({0, -0.05f, 0}, {0, kKerbHeight - 0.01f, 0}, edge, edge - 0.05f, 12);
}

void addTrack(Scenery& scenery, const Path& centre, const RoadClass& section) {
    constexpr float kHalfGauge = 0.8f;
    // The bed lies 0.14 below the rail tops. Both derive from kRailHeight, so trains and platforms
    // that use it stay level with the rails.
    constexpr float kBed = Sites::kRailHeight - 0.14f;
    constexpr Color kRust = Color::hex(0x5a4234);
    constexpr Color kSteel = Color::hex(0xb9bcc0);
    const Color white = Color::white();
    sweep(scenery, centre,
          {{0, kBed, white}, {section.laneWidth, kBed, white}, {section.laneWidth + 0.9f, -0.4f, white * 0.8f}},
          {Layer::Track, Solid::Soil});
    for (const float side : {-kHalfGauge, kHalfGauge}) {
        const float x = section.laneOffset(0) + side;
        // A rail is a ridge of three points: rust at both feet, steel along the top.
        sweep(scenery, centre, {{x - 0.05f, kBed, kRust}, {x, Sites::kRailHeight, kSteel}, {x + 0.05f, kBed, kRust}},
              {Layer::Props, {}, plainArea()});
    }
}

void addJunction(Scenery& scenery, const Junction& junction) {
    const RoadNetwork& network = scenery.network;
    std::vector<Vec3> outline;
    // Going through the arms from last to first joins the kerbs into one anticlockwise outline,
    // which the triangles below depend on.
    for (size_t arm = junction.arms.size(); arm-- > 0;) {
        const Path kerb = network.kerbAfter(junction, arm);
        outline.insert(outline.end(), kerb.points().begin(), kerb.points().end());
        const float before = network.section(junction.arms[arm]).pavement;
        const float after = network.section(junction.armAfter(arm)).pavement;
        const Way in = junction.arms[arm].opposite();
        const bool byBeach = network.roadside(in, network.length(in)) == Roadside::Beach;
        // A pavement goes round the corner only if both roads have one, and takes the narrower
        // width: 2.5 and 4 give 2.5. If either has none, the corner becomes a verge.
        if (before > 0 && after > 0)
            addPavement(scenery, kerb, std::min(before, after), byBeach ? Layer::Promenade : Layer::Paving);
        else
            addVerge(scenery, kerb);
    }
    // The outline runs anticlockwise.
    MeshBuilder& mesh = scenery.mesh(Layer::Asphalt, junction.centre);
    const auto vertex = [&](Vec3 point, Color color) {
        mesh.color = color;
        return mesh.vertex(point, kUp, scenery.groundUv(point, repeatOf(Layer::Asphalt)));
    };
    // The corners must directly follow this vertex in the mesh, because the fan finds them as
    // `middle + 1 + i`. Every point of the outline also has to be in plain view of the centre, or
    // triangles would overlap.
    const std::uint32_t middle = vertex(junction.centre, kLaneMiddle);
    for (const Vec3& point : outline) vertex(point, lerp(kAsphalt, kShoulder, 0.3f));
    for (std::uint32_t i = 0; i < outline.size(); ++i) {
        const std::uint32_t next = (i + 1) % outline.size();
        // The last corner wraps round to the first. Taking `next` before `i` turns the
        // anticlockwise outline so that the surface faces up, and the solid uses the same order.
        mesh.triangle(middle, middle + 1 + next, middle + 1 + i);
        scenery.solid(Solid::Paved).triangle(junction.centre, outline[next], outline[i]);
    }
}

} // namespace

// `width` includes the kerb stone, so it must be more than kKerbWidth. Beyond it the surface drops
// to -0.5, which covers the gap down to lower ground.
void addPavement(Scenery& scenery, const Path& kerb, float width, Layer surface) {
    constexpr Color kKerbStone = Color::hex(0xe6e4de);
    sweep(scenery, kerb,
          {{0, 0, kKerbStone * 0.62f}, {0.05f, kKerbHeight, kKerbStone * 0.85f}, {kKerbWidth, kKerbHeight, kKerbStone}},
          {Layer::Props, Solid::Paved, plainArea()});
    sweep(scenery, kerb,
          {{kKerbWidth, kKerbHeight, Color::white()},
           {width, kKerbHeight, Color::grey(0.9f)},
           {width + 0.25f, -0.5f, Color::grey(0.6f)}},
          {surface, Solid::Paved});
}

void addRoadSurfaces(Scenery& scenery) {
    for (Way way : scenery.ways) {
        const RoadClass& section = scenery.network.section(way);
        const Path centre = scenery.network.centre(way);
        if (section.kind == RoadKind::Railway) {
            addTrack(scenery, centre, section);
            continue;
        }
        addCarriageway(scenery, centre, section);
        addRoadEdge(scenery, way, centre);
        if (section.median > 0) addMedian(scenery, centre, section);
    }
    for (const Junction& junction : scenery.network.junctions) {
        if (scenery.tile.holds(junction.centre)) addJunction(scenery, junction);
    }
}

} // namespace vantor

/*
 * Builds the terminals, garages, bus stops and toll plazas of a tile from the road network. Each
 * is placed by a spot on the map and built only if the tile holds that spot, even if it reaches
 * beyond the tile, so that neighbouring tiles don't build it twice. Drawn shapes and collision
 * shapes are added side by side with matching numbers, and must be changed together. Things that
 * need their own object are left as fixtures for later.
 */
#include "content/maps/scenery/Stations.h"

#include "content/maps/network/Sites.h"
#include "content/maps/scenery/Fixtures.h"
#include "content/maps/scenery/Masonry.h"
#include "content/maps/scenery/Plants.h"

namespace vantor {
namespace {

using Atlas::Facade;
using Atlas::Prop;

constexpr Color kTransitBlue = Color::hex(0x1f5fa8);
constexpr Color kSafetyYellow = Color::hex(0xf2bf30);
constexpr Color kTubeLight = Color::hex(0xe8f0ff);

/// A wide flat roof with a coloured edge and lamps under it. It is solid, from its ceiling up, so that the chase camera
/// stays under it or above it; no bus is tall enough to reach it.
void addCanopy(Site& site, Vec3 centre, Vec2 size, Color edge) {
    constexpr float kCeiling = 0.12f;
    constexpr float kEdge = 0.8f;
    constexpr float kEdgeRise = 0.45f; ///< From the ceiling's middle to the edge's.
    site.plain(edge).box(centre + kUp * kEdgeRise, {size.x, kEdge, size.y});
    const float bottom = -kCeiling / 2;
    const float top = kEdgeRise + kEdge / 2;
    // The solid box runs from the ceiling's underside, 0.06 m below `centre`, to the edge's top,
    // 0.85 m above it, and so closes the space between the two.
    site.solid().box(centre + kUp * ((bottom + top) / 2), {size.x, top - bottom, size.y});
    // Panels are about 7 m long: a roof of 112 m gets 16, each 6.7 m with a gap of 0.3 m, and a
    // lamp under every second one.
    const int panels = roundToInt(size.x / 7);
    for (int i = 0; i < panels; ++i) {
        const Vec3 panel = centre + kRight * size.x * ((i + 0.5f) / panels - 0.5f);
        MeshBuilder& ceiling = site.made(Prop::Sheeting, Color::grey(0.8f));
        // The builder already holds other props of the chunk, so the count marks where this
        // panel's vertices begin and the edit leaves the earlier ones alone.
        const std::uint32_t first = ceiling.vertexCount();
        ceiling.box(panel, {size.x / panels - 0.3f, kCeiling, size.y - 0.5f});
        // Lit as if it faced up, for the light that the ground throws back at it.
        ceiling.edit(first, [](Vertex& vertex) { vertex.normal = kUp; });
        if (i % 2 == 0) site.lamp(panel - kUp * 0.3f, 11, kTubeLight * 0.8f, 0);
    }
    site.shadow({centre.x, 0, centre.z}, size * Vec2(1.3f, 1.5f), 0.42f);
}

void addTerminal(Site& site, const Station& station) {
    constexpr float kCanopyHeight = 5.6f;
    const Color walls = Color::hex(0xf6efe0);
    site.pave(Layer::Paving, {0, -0.01f, -5}, {124, 10});
    addCanopy(site, {0, kCanopyHeight, 0.9f}, {112, 10.6f}, kTransitBlue);
    for (float x = -54; x <= 54; x += 12) {
        site.post({x, 0, 0.6f}, kCanopyHeight, 0.28f, Color::white());
        site.plain(kTransitBlue).cylinder({x, 0, 0.6f}, {x, 1.3f, 0.6f}, 0.3f, 0.3f, 6, false);
    }
    const Masonry::Block hall{20 * Masonry::kBay, 16, -6};
    // Each storey returns the height of its top, on which the next storey or the roof is set.
    float top = Masonry::storey(site, hall, 0, {Facade::StationHall, Facade::StationHall, 4.4f}, walls);
    top = Masonry::storey(site, hall, top, {Facade::OfficeGlass, Facade::FlatWindows, 3.4f}, walls);
    Masonry::flatRoof(site, hall, top, kTransitBlue);
    for (const float x : {-44.8f, 44.8f}) {
        const Masonry::Block shops{8 * Masonry::kBay, 10, -7, x};
        Masonry::flatRoof(
            site, shops,
            Masonry::storey(site, shops, 0, {x < 0 ? Facade::Shops1 : Facade::Shops3, Facade::Plaster, 4.1f, 0}, walls),
            walls);
    }
    // The sign is centred 8.1 m up and is 3.3 m high, so its lower edge is at 6.45 m, exactly the
    // top of the canopy's edge.
    site.solidSign(station.name, {0, kCanopyHeight + 2.5f, 6}, {8.8f, 3.3f});
    for (const float x : {-24.0f, 18.0f, 55.9f}) {
        // Turned to face along the platform. These signs span 4.06 to 5.34 m, which leaves them
        // just under the ceiling at 5.54 m.
        Site hung(site.scenery, site.spot.moved(x, 0, 2.9f).turnedLeft());
        hung.solidSign(station.name, {0, kCanopyHeight - 0.9f, 0}, {3.4f, 1.28f});
    }
    site.scenery.addFixture("Loudspeakers", site.spot.moved(0, 4, 0), Fixtures::loudspeakers);
    site.scenery.addFixture("Clock", site.spot.moved(42, 4.4f, 3).turnedLeft(), Fixtures::clock);
}

void addGarage(Site& site, const Station& station) {
    const Color walls = Color::hex(0xdfe6ee);
    site.pave(Layer::Asphalt, {0, -0.01f, -11}, {110, 22});
    // Eight lines, from -17.5 to 17.5, mark seven bays of 5 m. They lie 2 cm above the asphalt so
    // that the two surfaces don't flicker through each other.
    for (float x = -17.5f; x < 18; x += 5) site.pave(Layer::Paint, {x, 0.01f, -11}, {0.14f, 14}, kSafetyYellow);
    for (const float x : {-27.0f, 0.0f, 27.0f}) {
        const Masonry::Block shed{8 * Masonry::kBay, 16, -22, x};
        const float top = Masonry::storey(site, shed, 0, {Facade::ShedDoors, Facade::ShedWall, 6}, walls);
        Masonry::shedRoof(site, shed, top, Color::hex(0x6f94bd));
        site.lamp({x + 10, 5.6f, -21.4f}, 18, kTubeLight, 0);
    }
    site.solidSign(station.name, {0, 7.6f, -21.6f}, {7.2f, 2.7f});
    const Masonry::Block office{4 * Masonry::kBay, 9, -6, -46};
    Masonry::flatRoof(site, office, Masonry::storey(site, office, 0, {Facade::HouseFront, Facade::HouseWindows}, walls),
                      kTransitBlue);
    site.plain(Color::white()).cylinder({40, 1.6f, -12}, {48, 1.6f, -12}, 1.5f, 1.5f, 10);
    // A plain box around the lying cylinder, with the same length, and with its diameter of 3 m as
    // height and depth.
    site.obstacle({44, 1.6f, -12}, {8, 3, 3});
    site.scenery.addFixture("Idling", site.spot.moved(0, 1, -11), Fixtures::idlingBus);
}

void addStation(Scenery& scenery, const Station& station) {
    Site site(scenery, Sites::forecourtOf(scenery.network, station));
    if (!scenery.tile.holds(site.spot.position)) return;
    if (station.garage)
        addGarage(site, station);
    else
        addTerminal(site, station);
    // The plot starts 1 m in front of the forecourt's spot and runs back from there, to 41 m
    // behind it for a garage and 25 m for a terminal.
    scenery.reserve(site.spot.moved(0, 0, 1), {124, station.garage ? 42 : 26});
    // A garden fills the island between the loop and the road.
    constexpr float kIsland = 26;
    // Twelve palms, 12 m apart. Their heights are drawn from the tile's shared random numbers, so
    // another draw here would change whatever is drawn after it.
    for (float x = -66; x <= 66; x += 12)
        addPalmTree(site.moved(x, -0.2f, kIsland - 3), site.rng.range(8.0f, 11.0f), 0.02f);
    scenery.addFixture("Garden", site.spot.moved(0, -0.25f, kIsland + 6), Fixtures::gardenTrees);
    // This plot reaches from 56 m in front of the spot back to 22 m, which takes in the row of
    // palms at 23 m and the garden's spot at 32 m.
    scenery.reserve(site.spot.moved(0, 0, kIsland + 30), {160, 34});
}

/// Half of the plaza: the site is on the centre line, facing with the traffic on its right.
void addTollBooths(Site site, const RoadClass& section) {
    constexpr float kCanopyHeight = 6.2f;
    // The same spot seen by the coming traffic. Its x runs the other way, so a place at x on
    // `site` is at -x here; the canopy thus covers `site` from the centre line to 1 m past the
    // kerb.
    Site across(site.scenery, site.spot.turnedBack());
    addCanopy(across, {-section.kerb() / 2 - 0.5f, kCanopyHeight, 0}, {section.kerb() + 1, 15}, kSafetyYellow);
    // Islands stand on the edges of the lanes, from the outer edge inwards, so there is one more
    // than there are lanes: two lanes get three islands.
    for (int lane = 0; lane <= section.lanes; ++lane) {
        const float x = section.lanesEdge() - lane * section.laneWidth;
        const Vec3 island(Sites::kTollIslandWidth, 0.2f, 24);
        site.made(Prop::Concrete).box({x, 0.1f, 0}, island);
        site.made(Prop::Stripes).box({x, 0.55f, -11}, {island.x, 1.1f, 0.9f});
        site.post({x, 0, -4.5f}, kCanopyHeight, 0.25f, Color::white());
        // The outermost island has no lane on its far side to serve, so it gets a post but neither
        // a booth nor the long obstacle.
        if (lane == 0) continue;
        const Masonry::Block booth{1.2f, 2.8f, 1.4f, x};
        Masonry::storey(site, booth, 0.2f, {Facade::OfficeGlass, Facade::OfficeGlass, 2.5f}, Color::white());
        Masonry::flatRoof(site, booth, 2.5f, kTransitBlue);
        // Reaches from 11.5 m before the middle to 3.5 m past it, and so takes in the striped
        // block, the post and the booth's place in one box.
        site.obstacle({x, 1, -4}, {1.1f, 2, 15});
        // The light hangs over the middle of the lane between this island and the one before it,
        // just in front of the canopy's edge at 7.5 m.
        across.plain(Color::hex(0x30d060))
            .box({-x - section.laneWidth / 2, kCanopyHeight + 0.4f, 7.55f}, {0.7f, 0.6f, 0.1f});
    }
}

} // namespace

void addBench(Site& site, float x) {
    constexpr float kSeatHeight = 0.45f;
    const float z = -Sites::kBenchSetBack;
    const Color wood = Color::hex(0xb98652);
    site.made(Prop::Planks, wood).box({x, kSeatHeight - 0.03f, z}, {Sites::kBenchLength, 0.06f, 0.42f});
    site.made(Prop::Planks, wood).box({x, 0.8f, z - 0.26f}, {Sites::kBenchLength, 0.22f, 0.05f});
    for (const float side : {-1.2f, 1.2f})
        site.plain(Color::grey(0.25f)).box({x + side, 0.42f, z - 0.2f}, {0.08f, 0.84f, 0.2f});
    // One box stands in for all the parts. It rises from the ground to 0.92 m, just over the top
    // of the backrest at 0.91 m.
    site.obstacle({x, 0.46f, z - 0.1f}, {Sites::kBenchLength, 0.92f, 0.5f});
}

void addShelter(Site site) {
    constexpr float kBack = -3.15f;
    site.plain(kTransitBlue).box({0, 2.62f, -2.1f}, {4.8f, 0.14f, 2.4f}, fromEuler({-5, 0, 0}));
    // Repeats the size and the tilt of the drawn roof, so that what stops the camera or a bus is
    // where the roof is seen.
    site.solid().box({0, 2.62f, -2.1f}, {4.8f, 0.14f, 2.4f}, fromEuler({-5, 0, 0}));
    for (const float x : {-2.2f, 0.0f, 2.2f}) site.post({x, 0, kBack}, 2.55f, 0.06f, Color::grey(0.3f));
    site.made(Prop::Sheeting, Color::hex(0xd8f0ff)).box({0, 1.45f, kBack - 0.05f}, {4.4f, 1.7f, 0.04f});
    site.obstacle({0, 1.45f, kBack - 0.05f}, {4.4f, 1.7f, 0.1f});
    addBench(site, 0);
    site.shadow({0, 0, -2.1f}, {6.5f, 3.6f}, 0.5f);
    site.lamp({0, 2.4f, -2.1f}, 5, kTubeLight * 0.7f, 0);

    // The poster and the flag face the coming bus.
    Site side(site.scenery, site.spot.moved(2.35f, 0, -2.5f).turnedLeft());
    side.plain(Color::grey(0.3f)).box({0, 1.3f, 0}, {1.3f, 2.1f, 0.1f});
    side.obstacle({0, 1.3f, 0}, {1.3f, 2.1f, 0.1f});
    // The panel is 0.1 m thick, so its face is at 0.05 m and the poster hangs 1 cm in front of it.
    site.scenery.addFixture("Poster", side.spot.moved(0, 1.35f, 0.06f), Fixtures::stopPoster);
    Site flag(site.scenery, site.spot.moved(5.5f, 0, -0.45f).turnedLeft());
    // Set back 0.06 m with a radius of 0.05 m, the pole stays 1 cm behind the picture and doesn't
    // poke through it.
    flag.post({0, 0, -0.06f}, 3, 0.05f, Color::grey(0.7f));
    flag.board(Layer::Props, Atlas::areaOf(Prop::BusStop), {0, 2.75f, 0}, {0.7f, 0.7f});
}

void addStations(Scenery& scenery) {
    const RoadNetwork& network = scenery.network;
    for (const Station& station : network.stations) addStation(scenery, station);
    for (const Stop& stop : network.stops) {
        const Spot platform = Sites::platformOf(network, stop);
        if (!scenery.tile.holds(platform.position)) continue;
        Site site(scenery, platform);
        // A road with a negative station index belongs to no station, so its stop needs a shelter.
        // Stops on a station's own road get just three benches.
        if (network.roads[stop.way.road].station < 0)
            addShelter(site);
        else
            for (const float x : {-7.0f, 0.0f, 7.0f}) addBench(site, x);
    }
    // `ways` holds both directions of a road, so a toll road comes up twice, and each turn builds
    // the half on its own right-hand side.
    for (Way way : scenery.ways) {
        const Spot middle = network.at(way, network.length(way) / 2);
        if (network.section(way).kind != RoadKind::Toll || !scenery.tile.holds(middle.position)) continue;
        addTollBooths({scenery, middle}, network.section(way));
    }
}

} // namespace vantor

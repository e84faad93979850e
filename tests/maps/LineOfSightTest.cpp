#include "content/maps/MapPlan.h"
#include "content/maps/network/Sites.h"
#include "content/maps/scenery/FinishedScenery.h"
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"

#include <algorithm>

namespace vantor {
namespace {

/// A line in a place's frame (`Spot::at`), and how far along it lies what the line should meet.
struct Sighting {
    const char* what;
    Vec3 from;
    Vec3 direction;
    float nearest;
    float farthest;
};

/// The chase camera keeps out of whatever its line of sight from the bus meets, as long as that is solid. These are
/// the things that a raised camera would pass through, over the bus or beside it.
class LineOfSight : public EngineTest {
protected:
    const MapPlanPtr plan = mapPlanOf(*std::ranges::find(mapDescriptions(), "litoral", &MapDescription::id));
    const RoadNetwork& network = plan->network;

    void expectMet(const Spot& place, std::initializer_list<Sighting> sightings) {
        const TileCoord tile = TileCoord::holding(place.position);
        Object& root = Object::create("Tile");
        root.setPosition(tile.centre());
        buildWhole([&] { makeScenery(*plan, false, tile, SceneryParts::Solids).place(root); });
        for (const Sighting& sight : sightings) {
            SCOPED_TRACE(sight.what);
            const Vec3 from = place.at(sight.from.x, sight.from.y, sight.from.z);
            const Vec3 direction = place.at(sight.direction.x, sight.direction.y, sight.direction.z) - place.position;
            const auto hit = Physics::raycast({from, direction}, sight.farthest + 1);
            EXPECT_TRUE(hit && hit->distance > sight.nearest && hit->distance < sight.farthest) << "seen through";
        }
        root.destroyNow();
    }
};

TEST_F(LineOfSight, MeetsATerminalsCanopySignsAndClock) {
    int terminals = 0;
    for (const Station& station : network.stations) {
        if (station.garage) continue;
        SCOPED_TRACE(station.name);
        // x along the platform, z towards the road; between the canopy's posts and clear of each other.
        expectMet(Sites::forecourtOf(network, station),
                  {{"canopy, from under it", {0, 2, 3}, kUp, 3.5f, 3.6f},
                   {"sign hanging from the canopy", {15, 4.7f, 2.9f}, kRight, 2.9f, 3.1f},
                   {"sign over the canopy", {0, 8.1f, 10}, -kForward, 3.9f, 4.1f},
                   {"clock under the canopy", {39, 4.4f, 3}, kRight, 2.9f, 3.1f}});
        ++terminals;
    }
    EXPECT_GT(terminals, 1);
}

/// Along the lanes, or the pavement, from a few metres short of each, at the height of what it holds over them.
TEST_F(LineOfSight, MeetsWhatHangsOverTheRoad) {
    constexpr float kHeadroom = 5.9f;
    struct Overhead {
        const char* kind;
        float height;
        bool overLanes; ///< Or over the pavement.
    };
    for (const auto& [kind, height, overLanes] :
         {Overhead{"gantry", kHeadroom + 1, true}, Overhead{"message sign", kHeadroom + 1, true},
          Overhead{"footbridge", kHeadroom + 0.2f, true}, Overhead{"clock", 4.2f, false}}) {
        SCOPED_TRACE(kind);
        int seen = 0;
        for (const Landmark& landmark : network.landmarks) {
            if (landmark.description.kind != kind) continue;
            const RoadClass& section = network.section(landmark.way);
            const float lift = section.pavement > 0 ? kKerbHeight : 0;
            const float across =
                overLanes ? section.lanesEdge() - section.lanes * section.laneWidth / 2 : section.outerEdge() - 2.4f;
            expectMet(network.at(landmark.way, landmark.station),
                      {{kind, {across, lift + height, -6}, kForward, 4.5f, 6.3f}});
            ++seen;
        }
        EXPECT_GT(seen, 0);
    }

    int plazas = 0;
    for (std::size_t road = 0; road < network.roads.size(); ++road) {
        for (const bool backwards : {false, true}) {
            const Way way{int(road), backwards};
            const RoadClass& section = network.section(way);
            if (section.kind != RoadKind::Toll) continue;
            // Over the outer lane, ahead of the booths.
            const float outerLane = section.lanesEdge() - section.laneWidth / 2;
            expectMet(network.at(way, network.length(way) / 2),
                      {{"toll plaza's canopy, from under it", {outerLane, 2, 2}, kUp, 4.1f, 4.2f}});
            ++plazas;
        }
    }
    EXPECT_GT(plazas, 0);
}

} // namespace
} // namespace vantor

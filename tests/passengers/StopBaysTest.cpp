#include "content/buses/BusDescription.h"
#include "content/maps/MapPlan.h"
#include "content/maps/TileFeatures.h"
#include "content/maps/network/Sites.h"
#include "content/people/People.h"
#include "core/QENCONTROL.h"
#include "passengers/QENBusStop.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Find.h"
#include "support/BusTest.h"

#include <algorithm>

namespace vantor {
namespace {

class StopBays : public BusTest {
protected:
    /// Where the middle of the bus may stand, right of the centre line: against the kerb, a metre out from it, and in
    /// the middle of the lane beside the bay.
    std::vector<std::pair<float, std::string>> placesAcross(const RoadClass& section, const Stop& stop) const {
        const float halfWidth = bus->object().get<BoxCollider>()->size().x / 2;
        if (stop.kind == StopKind::Median) {
            const float kerb = section.median / 2;
            return {{kerb + Sites::kBayFromKerb + halfWidth, "against the kerb"},
                    {kerb + 1 + halfWidth, "1 m out"},
                    {section.laneOffset(section.lanes - 1), "in the bus lane"}};
        }
        return {{section.kerb() - Sites::kBayFromKerb - halfWidth, "against the kerb"},
                {section.kerb() - 1 - halfWidth, "1 m out"},
                {section.laneOffset(0), "in the lane beside"}};
    }

    /// Stands the bus with its middle `across` and its first entry door level with `along`.
    void standAt(const RoadNetwork& network, const Stop& stop, float along, float across) {
        const Spot road = network.at(stop.way, stop.station + along);
        const Vec3 door = bus->object().toLocalPoint(entry(stop.kind == StopKind::Median)->object().position());
        bus->object().setRotation(lookRotation(road.forward));
        bus->object().setPosition(road.at(across, 0.05f, 0) - bus->object().rotation() * Vec3(door.x, 0, door.z));
        frames(2);
    }

    Ref<QENCadaPortaBus> entry(bool left) const {
        const auto& entries = left ? doors->PortasEntradasEsquerdas : doors->PortasEntradasDireitas;
        return entries.empty() ? nullptr : entries.front();
    }
};

/// A driver takes the yellow bay for the stop: wherever a bus stands in it or in the lane beside it, with its entry
/// door anywhere alongside, the people waiting there may board.
TEST_F(StopBays, EveryStopServesABusStandingInItsBay) {
    registerPeople();
    QENCONTROL::usarPontosNaDireitaEmCorredores = true;
    for (const char* code : {"Nsenior", "MiBRTS"}) {
        load(code);
        bus->corpoRigido->setKinematic(true); // It stands wherever it is put.
        for (const MapDescription& map : mapDescriptions()) {
            const MapPlanPtr plan = mapPlanOf(map);
            const RoadNetwork& network = plan->network;
            for (const TileCoord tile : network.tiles) {
                Object& root = Object::create("Tile");
                root.setPosition(tile.centre());
                buildWhole([&] { addTilePeople(root, findTileFeatures(network, "", tile)); });
                const auto stops = root.getAllInChildren<QENBusStop>();
                for (const Stop& stop : network.stops) {
                    const Vec3 middle = Sites::stopAreaOf(network, stop).first.position;
                    const bool hasDoors = bool(entry(stop.kind == StopKind::Median));
                    if (!hasDoors || !tile.holds(network.at(stop.way, stop.station).position)) continue;
                    const auto own = std::ranges::min_element(stops, {}, [&](const Ref<QENBusStop>& each) {
                        return distance(each->object().position(), middle);
                    });
                    ASSERT_NE(own, stops.end());
                    for (const float along : {-Sites::kBayHalfLength + 0.5f, 0.0f, Sites::kBayHalfLength - 0.5f}) {
                        for (const auto& [across, how] : placesAcross(network.section(stop.way), stop)) {
                            standAt(network, stop, along, across);
                            EXPECT_TRUE((*own)->temBusaoNoPonto && (*own)->scriptPortasBusaoNoPonto == doors)
                                << code << " on " << map.id << fmt::format(" at ({:.0f}, {:.0f})", middle.x, middle.z)
                                << " with its door " << along << " m along, " << how;
                        }
                    }
                }
                root.destroyNow();
            }
        }
    }
}

} // namespace
} // namespace vantor

/*
 * Offers vehicle sets and livery scenes by name, and fills each map tile with its traffic objects.
 * registerTraffic hands over lookup functions, which compare the requested name and give back a
 * template or a scene step, or nothing for a name they don't know. Names ending in "_mid" choose
 * the large selection and those in "_low" the small one. The bus sets and the livery managers both
 * read kFleet with the same test, so a bus and its skins come in together.
 */
#include "content/traffic/TrafficContent.h"

#include "content/buses/BusKit.h"
#include "content/traffic/JunctionRules.h"
#include "content/traffic/LaneNodes.h"
#include "content/traffic/RoadFurniture.h"
#include "content/traffic/TrafficExhibits.h"
#include "content/vehicles/VehicleTemplates.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "traffic/QENAI_Traffic_System_Controller.h"
#include "traffic/liveries/SkinManagers.h"
#include "traffic/parking/QENCarParkPool.h"

namespace vantor {

using bodywork::RoadStyle;

namespace {

// Order matters: the small set takes the first six, traffic vans the first three and the parked
// van the first alone.
constexpr std::uint32_t kPaints[] = {0xeeeeea, 0xb4b9bf, 0xb3202a, 0x24272c, 0x1f4f96,
                                     0x6d737a, 0xd8c9a3, 0x2f6b4f, 0xe0a81f};
constexpr std::uint32_t kLorryPaints[] = {0xc22a23, 0x1d56a6, 0xe8b01c, 0x2a7d4b};
// Must not exceed the length of kPaints, since span::first requires that many elements.
constexpr int kPaintsInSmallSet = 6;

struct FleetBus {
    const char* code;
    bool inSmallSet;
    // One inner list for each skin group, in order: Nsenior has "default" and "RJ" in its first
    // group and "ocean" in its second.
    std::vector<std::vector<const char*>> liveriesBySector;
};
// A code here selects the traffic template, names the skin manager and starts the texture path, so
// it has to match in all three places.
const FleetBus kFleet[] = {{"zok", true, {{"default"}, {"default"}}},
                           {"ID770", true, {{"default"}, {"Sampa"}}},
                           {"t14", false, {{"default"}, {"default"}}},
                           {"Nsenior", false, {{"default", "RJ"}, {"ocean"}}}};

void addCarSet(Object& root, bool large) {
    using enum RoadStyle;
    auto& slots = root.add<QENAI_VehicleSlots>();
    for (const std::uint32_t paint : std::span(kPaints).first(large ? std::size(kPaints) : kPaintsInSmallSet)) {
        // Hatchbacks and saloons are listed twice, which gives them two entries for each paint.
        // With the vans and lorries below, the small set has 6 * 6 + 3 + 4 = 43 traffic cars and
        // the large one 61.
        for (const RoadStyle style : {Hatchback, Hatchback, Saloon, Saloon, Estate, PickUp}) {
            slots.prefabsCars.push_back(trafficCarTemplate(style, paint));
            slots.prefabsParkedCars.push_back(parkedCarTemplate(style, paint));
        }
    }
    slots.prefabsParkedCars.push_back(parkedCarTemplate(Van, kPaints[0]));
    for (const std::uint32_t paint : std::span(kPaints).first(3))
        slots.prefabsCars.push_back(trafficCarTemplate(Van, paint));
    for (const std::uint32_t paint : kLorryPaints) {
        slots.prefabsCars.push_back(trafficCarTemplate(BoxLorry, paint));
        slots.prefabsSpecials.push_back(trafficCarTemplate(Tractor, paint));
    }
    // Has to follow the loop, or the tractors would be missing from the trucks.
    slots.prefabsTrucks = slots.prefabsSpecials;
}

void addBusSet(Object& root, bool large) {
    auto& slots = root.add<QENAI_BusesSlots>();
    for (const FleetBus& bus : kFleet) {
        if (large || bus.inSmallSet) slots.prefabsBusesRight.push_back(trafficBusTemplate(bus.code));
    }
}

void addTrainSet(Object& root) {
    auto& pool = root.add<QenTrem1Pool>();
    pool.trensRandomSuburbio = {trainTemplate(TiposTrem::suburbio)};
    pool.trensRandomMetro = {trainTemplate(TiposTrem::metro)};
    pool.trensRandomCarga = {trainTemplate(TiposTrem::cargas)};
}

/// `path` is "<map>/<set>". All maps share the same sets.
TemplatePtr findSet(const std::string& path) {
    // A path without a slash is taken whole, because npos + 1 wraps round to 0.
    const std::string set = path.substr(path.rfind('/') + 1);
    const bool large = set.ends_with("_mid");
    if (set == "AITrains") return makeTemplate(set, addTrainSet);
    if (set == "AIVehicles_low" || set == "AIVehicles_mid")
        return makeTemplate(set, [=](Object& root) { addCarSet(root, large); });
    if (set == "AIBuses_low" || set == "AIBuses_mid")
        return makeTemplate(set, [=](Object& root) { addBusSet(root, large); });
    return nullptr;
}

void addLiveryManagers(bool large) {
    for (const FleetBus& bus : kFleet) {
        if (!large && !bus.inSmallSet) continue;
        auto& manager = Object::create(QenSkinManagerV2::kNamePrefix + bus.code).add<QenSkinManagerV2>();
        // Set before the loop below, which builds texture paths from it, such as
        // "zok/skins/default".
        manager.nomeDoBus = bus.code;
        for (const auto& names : bus.liveriesBySector) {
            auto& group = manager.grupoDeSkins.emplace_back();
            for (const char* name : names) group.skins.push_back(busTexture(manager.nomeDoBus + "/skins/" + name));
        }
    }
}

ScenePreparer findLiveryScene(const std::string& name) {
    const bool large = name.ends_with("_skins_mid");
    if (!large && !name.ends_with("_skins_low")) return {};
    // The outer step prepares nothing and only passes on the inner one, which creates the
    // managers. `large` is captured by value, as both may run after this call has returned.
    return [large] { return [large] { addLiveryManagers(large); }; };
}

} // namespace

void registerTraffic() {
    Resources::addFolder<Template>("objsMapas/", findSet);
    Scenes::addProvider(findLiveryScene);
    registerTrafficExhibits();
}

void addTrafficSystem() {
    Object& system = Object::create("Traffic");
    system.add<Traffic>();
    system.add<QENCarParkPool>();
}

void addTileTraffic(Object& root, const TileFeatures& features) {
    Object& traffic = root.addChild("Roads' traffic");
    traffic.setLayer(kIgnoreRaysLayer); // Or its zones would hide what lies behind them from the drivers.
    addLaneNodes(traffic, features);
    addRailNodes(traffic, features);
    addJunctionRules(traffic, features);
    addRoadFurniture(traffic, features);
}

} // namespace vantor

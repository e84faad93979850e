/*
 * Checks a map and line, stores the trip's choices as preferences and loads the loading scene.
 * tripIsReady can then be polled until the wait screen is gone. It reaches the bus through
 * playerBus, which gives null while there are no QenMobileControls.
 */
#include "Trip.h"

#include "bus/QENControlesBus.h"
#include "content/maps/MapPlan.h"
#include "controls/QenMobileControls.h"
#include "core/QenPrefs.h"
#include "platform/scene/Scenes.h"

namespace vantor {
namespace {

// Finds the tile that holds the line's first station. A map outside the descriptions need only
// exist as a scene: its line is not checked, and it starts on tile 0x0.
std::string startTileOf(const std::string& map, const std::string& line) {
    for (const MapDescription& description : mapDescriptions()) {
        if (std::ranges::count(description.variants, map, &MapVariant::name) == 0) continue;
        const auto found = std::ranges::find(description.lines, line, &LineDescription::name);
        if (found == description.lines.end()) throw std::runtime_error(map + " has no line \"" + line + "\"");
        const auto plan = mapPlanOf(description);
        return TileCoord::holding(plan->network.startOf(plan->network.stationNamed(found->from)).position).name();
    }
    if (!Scenes::exists(map)) throw std::runtime_error("there is no map \"" + map + "\"");
    return "0x0";
}

} // namespace

void beginTrip(const std::string& bus, const std::string& map, const std::string& line) {
    const bool isMod = bus.ends_with(".ini");
    QenPrefs::SetInt("usarModBus", isMod);
    QenPrefs::SetString(isMod ? "onibusDaPasta" : "bus", bus);
    QenPrefs::SetString("mapa", map);
    QenPrefs::SetString("entrypoint", line);
    QenPrefs::SetString("tileQueTemOEntryPoint", startTileOf(map, line));
    QenPrefs::SetInt("loadSaveGame", 0);
    // Comes last, when all choices are stored. An unknown map or line has thrown by then, so
    // nothing is loaded for it.
    Scenes::load("carregaMapa");
}

// playerBus() must be tested first: it is null without an instance, which keeps the second half
// from using a null pointer.
bool tripIsReady() { return playerBus() && !QenMobileControls::instance->telaAguarde->active(); }

Ref<QENControlesBus> playerBus() {
    return QenMobileControls::instance ? QenMobileControls::instance->scriptControlesBus : nullptr;
}

} // namespace vantor

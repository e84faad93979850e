/*
 * Builds resource and scene names from the map's name and the chosen level of detail, then creates
 * the traffic sets and loads the scenes that go with them. A kind of road traffic whose level has
 * no row in kDetails is left out.
 */
#include "core/MapCompanions.h"

#include "core/QenPrefs.h"
#include "core/SceneSwitches.h"
#include "platform/files/Log.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"

namespace vantor {
namespace {

using Detail = SceneSwitches::TiposAICarros;

struct DetailNames {
    Detail detail;
    const char* cars;
    const char* buses;
    const char* liveryScene;
};
constexpr DetailNames kDetails[] = {
    {Detail::Low, "/AIVehicles_low", "/AIBuses_low", "_skins_low"},
    {Detail::Mid, "/AIVehicles_mid", "/AIBuses_mid", "_skins_mid"},
    {Detail::High, "/AIVehicles_high", "/AIBuses_high", "_skins_high"},
};

// Null for a level without names, such as Custom; the caller then creates nothing for it.
const DetailNames* namesOf(Detail detail) {
    const auto found = std::ranges::find(kDetails, detail, &DetailNames::detail);
    return found == std::end(kDetails) ? nullptr : found;
}

// "Valverde" and "/AIBuses_low" give "objsMapas/Valverde/AIBuses_low". False when nothing was
// created.
bool createSet(const std::string& map, const char* suffix) {
    return bool(instantiate(Resources::load<Template>("objsMapas/" + map + suffix)));
}

} // namespace

void loadMapCompanions(const std::string& map) {
    if (QenPrefs::isOn("usarTrensDoMapa", false)) {
        Log::error("Carregando trens do mapa...");
        createSet(map, "/AITrains");
    }

    if (SceneSwitches::configAICarros == Detail::Custom) Log::error("NAO IMPLEMENTADO CUSTOM AI CARROS AINDA");
    if (const DetailNames* names = namesOf(SceneSwitches::configAICarros)) createSet(map, names->cars);

    if (SceneSwitches::configAIBuses == Detail::Custom) Log::error("NAO IMPLEMENTADO CUSTOM AI BUSES AINDA");
    if (const DetailNames* names = namesOf(SceneSwitches::configAIBuses)) {
        // The livery scene is loaded only if its set of buses was created.
        if (createSet(map, names->buses) && SceneSwitches::usarSkinsDoMapa)
            Scenes::loadAdditive(map + names->liveryScene);
    }

    Scenes::loadAdditive(map + "_ads_low");
    Scenes::loadAdditive("pool_umbrellas_low");
}

} // namespace vantor

/*
 * Switches a map's traffic groups on or off as the scene loads, by whether the player's maximum
 * for that kind is above zero.
 */
#include "traffic/pools/MapLimits.h"

#include "core/QenPrefs.h"
#include "traffic/QENAI_Traffic_System_Controller.h"

namespace vantor {
namespace {

bool switchGroup(const std::vector<Ref<Object>>& group, std::string_view setting) {
    // A setting that was never stored reads as 0 and switches its group off. The result reports
    // the setting, even for an empty group.
    const bool wanted = QenPrefs::GetInt(setting, 0) > 0;
    for (const Ref<Object>& object : group) setActive(object, wanted);
    return wanted;
}

} // namespace

void AtivaTrafegoStart::onCreate() {
    trafegoCarrosAtivo = switchGroup(objsDoTrafegoCarros, Traffic::playerMaxCars);
    trafegoPedsAtivo = switchGroup(objsDoTrafegoPeds, Traffic::playerMaxPeds);
    trafegoOnibusAtivo = switchGroup(objsDoTrafegoOnibus, Traffic::playerMaxBuses);
}

} // namespace vantor

/*
 * Sizes the parked car pool from the player's setting and fills it with copies of the map's
 * templates.
 */
#include "traffic/parking/QENCarParkPool.h"

#include "core/QenPrefs.h"
#include "platform/scene/Find.h"
#include "traffic/pools/TemplateSets.h"

#include <algorithm>

namespace vantor {

void QENCarParkPool::onCreate() {
    // The pool is class-wide, so what an earlier scene left in it is dropped first.
    poolParkedCars = {};
    readShare();
}

void QENCarParkPool::readShare() {
    if (shareReadFor_) return;
    shareReadFor_ = findComponent<QENCarParkPool>();
    if (!shareReadFor_) return;
    porcentagemParkedCars = float(std::clamp(QenPrefs::GetInt("porcentagemCarrosEstacionados", 100), 0, 100)) * 0.01f;
    // A setting of 50 gives a share of 0.5 and 150 cars; 0 gives no cars, and the spots then
    // remove themselves.
    maxParkedCars = truncateToInt(porcentagemParkedCars * maxParkedCarsHardCoded);
}

void QENCarParkPool::CreateRandomParkedCarsPool() {
    const Ref<QENAI_VehicleSlots> slots = QENAI_VehicleSlots::instance;
    poolParkedCars.fill(maxParkedCars, [&] { return slots ? slots->GetParkedCar() : nullptr; });
}

} // namespace vantor

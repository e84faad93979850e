#include "Knocks.h"

#include "platform/files/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Find.h"
#include "platform/scene/Scenes.h"
#include "traffic/QENAI_Traffic_System_Controller.h"
#include "traffic/drivers/RoadDriver.h"
#include "traffic/parking/QENCarPark.h"

namespace vantor {
namespace {

bool isParked(const Object& touched) {
    for (const Object* part = &touched; part; part = part->parent().get()) {
        if (part->name() == "BrokenBus") return true;
        for (const auto& spot : findComponents<QENCarPark>())
            if (spot->carObj.get() == part) return true;
    }
    return false;
}

/// Whether the vehicle that the part belongs to stood still; a trailer stands with its tractor.
bool stoodStill(const Object& touched) {
    constexpr float kAtRest = 0.5f; // Metres a second: creeping in a queue still counts as standing.
    Ref<TrafficDriver> driver = touched.getInParents<TrafficDriver>();
    if (!driver)
        for (const auto& road : findComponents<RoadDriver>())
            for (const auto& trailer : road->trailers)
                if (trailer && touched.isUnder(*trailer)) driver = road;
    return driver && driver->currentSpeed < kAtRest;
}

} // namespace

Knocks& Knocks::on(Object& bus) {
    if (const auto knocks = bus.get<Knocks>()) return *knocks;
    return bus.add<Knocks>();
}

void Knocks::onContactEnter(const Contact& contact) {
    if (!contact.other) return;
    const Object& touched = contact.other->object();
    const bool byTraffic = isTrafficVehicle(touched);
    const bool byParked = !byTraffic && isParked(touched);
    if (!byTraffic && !byParked) return;
    const bool atRest = byTraffic && stoodStill(touched);
    ++(byParked ? parked : atRest ? trafficAtRest : traffic);
    const Vec3 at = object().position() - Scenes::originOffset();
    Log::info("playtest: the bus touched {} \"{}\" at map ({:.1f}, {:.1f}), {:.1f} m/s apart",
              byParked ? "a parked car"
              : atRest ? "traffic standing still"
                       : "moving traffic",
              touched.name(), at.x, at.z, length(contact.relativeVelocity));
}

} // namespace vantor

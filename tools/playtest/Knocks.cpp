#include "Knocks.h"

#include "platform/files/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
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
    Knocks& knocks = bus.add<Knocks>();
    // Each section is a body of its own, and hears only its own overlaps. Riders and switches ride on kinematic ones.
    for (const auto& body : bus.getAllInChildren<RigidBody>())
        if (&body->object() != &bus && !body->isKinematic()) body->object().add<Knocks>().tally_ = knocks;
    return knocks;
}

void Knocks::onContactEnter(const Contact& contact) {
    // A rear section's contacts reach the front section too.
    if (contact.other && !tally_)
        count(contact.other->object(), "touched", fmt::format("{:.1f} m/s apart", length(contact.relativeVelocity)));
}

void Knocks::onTriggerEnter(Collider& other) {
    if (!isTrafficVehicle(other.object())) return;
    // A vehicle handed back to its pool reports no exit.
    std::erase_if(inside_, [&](const auto& entry) {
        if (entry.second && entry.second->active()) return false;
        waiting_.erase(entry.first);
        return true;
    });
    if (!inside_.emplace(&other.object(), other.object()).second) return; // The same overlap may be entered again.
    if (stoodStill(other.object())) waiting_.insert(&other.object());
    count(other.object(), "went through", "overlapping it");
}

void Knocks::onTriggerStay(Collider& other) {
    if (!waiting_.contains(&other.object()) || stoodStill(other.object())) return;
    waiting_.erase(&other.object());
    count(other.object(), "was driven through by", "overlapping it");
}

void Knocks::onTriggerExit(Collider& other) {
    inside_.erase(&other.object());
    waiting_.erase(&other.object());
}

void Knocks::count(const Object& touched, std::string_view how, const std::string& detail) {
    const bool byTraffic = isTrafficVehicle(touched);
    const bool byParked = !byTraffic && isParked(touched);
    if (!byTraffic && !byParked) return;
    const bool atRest = byTraffic && stoodStill(touched);
    Knocks& counts = tally();
    ++(byParked ? counts.parked : atRest ? counts.trafficAtRest : counts.traffic);
    const Vec3 at = object().position() - Scenes::originOffset();
    Log::info("playtest: the bus {} {} \"{}\" at map ({:.1f}, {:.1f}), {}", how,
              byParked ? "a parked car"
              : atRest ? "traffic standing still"
                       : "moving traffic",
              touched.name(), at.x, at.z, detail);
}

} // namespace vantor

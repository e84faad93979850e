#include "TrafficWatch.h"

#include "platform/scene/Find.h"
#include "platform/scene/Time.h"
#include "traffic/drivers/NovoAI_SegueWaypoint.h"

#include <set>

namespace vantor::TrafficWatch {
namespace {

constexpr float kSight = 100;
/// Finding every driver is a walk over all components: four looks a second are plenty for stretches of seconds.
constexpr double kBetweenLooks = 0.25;

std::set<std::uint64_t> inSight;
double lastMet = 0;
double lastLook = 0;
double longest = 0;

} // namespace

void restart() {
    inSight.clear();
    lastMet = Time::now();
    lastLook = -kBetweenLooks;
    longest = 0;
}

void look(Vec3 busPosition) {
    if (Time::now() - lastLook < kBetweenLooks) return;
    lastLook = Time::now();
    std::set<std::uint64_t> seen;
    for (const auto& driver : findComponents<NovoAI_SegueWaypoint>()) {
        if (distance(driver->object().position(), busPosition) > kSight) continue;
        seen.insert(driver->id());
        if (!inSight.contains(driver->id())) lastMet = Time::now();
    }
    inSight = std::move(seen);
    longest = std::max(longest, Time::now() - lastMet);
}

double quietest() { return longest; }

} // namespace vantor::TrafficWatch

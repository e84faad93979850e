#include "TrafficWatch.h"

#include "platform/scene/Find.h"
#include "platform/scene/Time.h"

#include <set>

namespace vantor::TrafficWatch {
namespace {

constexpr float kSight = 100;
/// Finding every driver is a walk over all components, which cost a busy drive a fortieth of its frame. A car that
/// comes meanwhile has come from out of sight.
constexpr double kBetweenSearches = 0.25;

std::vector<Ref<NovoAI_SegueWaypoint>> found;
double foundAt = 0;
std::set<std::uint64_t> inSight;
double lastMet = 0;
double longest = 0;

} // namespace

void restart() {
    found.clear();
    foundAt = -kBetweenSearches;
    inSight.clear();
    lastMet = Time::now();
    longest = 0;
}

std::vector<NovoAI_SegueWaypoint*> cars() {
    if (Time::now() - foundAt >= kBetweenSearches || Time::now() < foundAt) {
        found = findComponents<NovoAI_SegueWaypoint>();
        foundAt = Time::now();
    }
    std::vector<NovoAI_SegueWaypoint*> running;
    for (const auto& car : found)
        if (car && car->running()) running.push_back(car.get());
    return running;
}

void look(Vec3 busPosition) {
    std::set<std::uint64_t> seen;
    for (const NovoAI_SegueWaypoint* driver : cars()) {
        if (distance(driver->object().position(), busPosition) > kSight) continue;
        seen.insert(driver->id());
        if (!inSight.contains(driver->id())) lastMet = Time::now();
    }
    inSight = std::move(seen);
    longest = std::max(longest, Time::now() - lastMet);
}

double quietest() { return longest; }

} // namespace vantor::TrafficWatch

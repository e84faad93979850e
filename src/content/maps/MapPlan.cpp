/*
 * Caches the latest plan and builds another when a description at a different address is asked
 * for.
 */
#include "content/maps/MapPlan.h"

#include <mutex>

namespace vantor {

MapPlanPtr mapPlanOf(const MapDescription& description) {
    static std::mutex mutex;
    static MapPlanPtr last;
    // Held during the building too, so a second thread waits for the result instead of repeating
    // the work.
    const std::lock_guard lock(mutex);
    if (!last || &last->description != &description) {
        last = std::make_shared<const MapPlan>(MapPlan{description, buildRoadNetwork(description)});
    }
    return last;
}

} // namespace vantor

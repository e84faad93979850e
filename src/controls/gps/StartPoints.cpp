/*
 * Returns the first object of the name without a LineRendererGPS, or an empty reference if there
 * is none.
 */
#include "controls/gps/StartPoints.h"

#include "controls/gps/LineRendererGPS.h"
#include "platform/scene/Find.h"

namespace vantor {

Ref<Object> findStartPoint(std::string_view name) {
    for (const auto& candidate : findObjects(name))
        if (!candidate->get<LineRendererGPS>()) return candidate;
    return {};
}

} // namespace vantor

/*
 * Gives the road driver a real headlight, and in each frame either orders a stop at a forced-stop
 * node or looks ahead.
 */
#include "traffic/drivers/NovoAI_SegueWaypoint.h"

#include "traffic/waypoints/WaiPointQEN.h"

namespace vantor {

void NovoAI_SegueWaypoint::onCreate() {
    RoadDriver::onCreate();
    addRealHeadlight();
}

void NovoAI_SegueWaypoint::senseInFrame() {
    const auto* lastNode = dynamic_cast<WaiPointQEN*>(scriptDoWaypoint.get());
    if (!lastNode) return;
    if (lastNode->forceStop)
        mustStop = true;
    else
        RodaFisicaRaycasts();
}

} // namespace vantor

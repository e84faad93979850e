#pragma once

#include "traffic/drivers/RoadDriver.h"

namespace vantor {

/// The driver of every pooled vehicle. It looks ahead every frame, once it has reached its first node.
class NovoAI_SegueWaypoint : public RoadDriver {
private:
    void onCreate() override;
    void senseInFrame() override;
    bool slowsDownForBlockers() const override { return true; }
};

/// The older driver, which the pools never start. It looks ahead every physics step, ignores a node's forced stop and
/// keeps its speed right up to a blocker.
class NovoAI_SegueWaypointV1 : public RoadDriver {
public:
    NovoAI_SegueWaypointV1() { distanceFromCarAhead = distanceFromCarAheadDefault = 3; }

private:
    void onPhysicsStep() override { RodaFisicaRaycasts(); }
    bool slowsDownForBlockers() const override { return false; }
};

} // namespace vantor

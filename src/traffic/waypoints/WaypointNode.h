#pragma once

#include "platform/scene/Object.h"

namespace vantor {

/// A point of a road, a pavement or a railway, linked forward to the next. The ends of a chain join the chain of
/// their own kind that starts where they lie, which is how a way goes on into the next tile.
class WaypointNode : public Component {
public:
    Ref<Object> nextWayPoint;
    Ref<Object> altWayPoint;              ///< Taken one time in three.
    float distanciaPraLigarUmNoOutro = 1; ///< How far an end looks for another end's sphere.
    bool ehInicio = false;
    bool ehFinal = false;
    bool isSpawner = false;
    bool isCustomSpawner = false;

    bool isChainEnd() const { return ehInicio || ehFinal; }
    /// Whether a traveller who reaches this node turns off.
    bool drawsAlternative() const;
    void TentaCompletarAutoWaypoints();

protected:
    void onCreate() override;
    void onEnable() override;

private:
    void CriaColliders();
    void ChecaPraAssumirNextWaypoint(const WaypointNode& neighbour);
    void ChecaPraAssumirNextWaypointDoOutro(WaypointNode& neighbour) const;
};

/// What drivers read from a node.
class VehicleNode : public WaypointNode {
public:
    bool rightBlinker = false; ///< While it is the target.
    bool leftBlinker = false;
    bool aplicarMultiplicadorVelocidade = false; ///< Once it has been passed.
    float multiplicadorVelocidade = 1;
};

} // namespace vantor

#pragma once

#include "traffic/waypoints/WaypointNode.h"

namespace vantor {

/// Links the nodes under its object into a chain, in the order of the tree.
class WaypointChain : public Component {
public:
    bool setOnAwake = true;
    bool SetStartEndPoints = true;
    bool SetRandomCustomSpawners = false;
    int DistanceBetweenCustomSpawners = 3; ///< Nodes.
    bool reverseOrder = false;
    bool loop = false;

    void AtribuiNextWaypointsAgoraLegacy();

private:
    void onCreate() override;
    virtual std::vector<Ref<WaypointNode>> nodes() const = 0;
};

/// A chain of one kind of node.
template <class Node> class ChainOf : public WaypointChain {
private:
    std::vector<Ref<WaypointNode>> nodes() const override {
        const auto found = object().template getAllInChildren<Node>();
        return {found.begin(), found.end()};
    }
};

} // namespace vantor

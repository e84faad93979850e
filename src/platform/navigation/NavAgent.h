#pragma once

#include "platform/navigation/NavSurface.h"

namespace vantor {

/// Walks its object, whose origin is at its feet, to a goal over the navigation mesh that it stands on.
class NavAgent : public Component {
public:
    float speed = 1.4f;       ///< m/s.
    float acceleration = 4;   ///< m/s2.
    float angularSpeed = 240; ///< Degrees a second.
    bool isStopped = false;   ///< Halts it, but keeps its path.

    /// It heads for the reachable point nearest to the goal. Gives false, and changes nothing, when the agent is off
    /// the mesh or the goal is far from it.
    bool setDestination(Vec3 goal);
    bool hasPath() const { return !corners_.empty(); }
    Vec3 velocity() const { return velocity_; }

private:
    void onFrame() override;
    void onDisable() override;
    /// Gives where a stride from `from` ends.
    Vec3 advance(Vec3 from, float stride);
    void face(Vec3 direction, float dt);

    Ref<NavSurface> surface_;
    std::vector<Vec3> corners_; ///< The next one last; in the surface's space, where an origin shift changes nothing.
    float pace_ = 0;
    Vec3 velocity_;
};

} // namespace vantor

#pragma once

#include "platform/physics/Physics.h"
#include "traffic/drivers/RouteFollower.h"

namespace vantor {

/// A follower that chooses its own speed: the driver of a road vehicle or of a locomotive.
/// The speed rules act once a frame, whatever the frame's length. Speeds are in metres a second.
class TrafficDriver : public RouteFollower {
public:
    Ref<Object> posicaoDosRaycast; ///< At the nose, facing forward.
    float accel = 0.5f;            ///< Its square is gained every frame.
    float inertia = 0.9f;          ///< The share of its speed that a frame of braking leaves.
    float speedLimit = 10;
    float minSpeed = 1;
    float distanceFromCarAhead = 6;

    float currentSpeed = 0;
    bool mustStop = false;
    bool mustSlowDown = false;
    bool hasTrafficLightAhead = false;
    float distanciaDoCarroDaFrente = 0;
    Ref<TrafficDriver> scriptCarroDaFrente;

    void Accell();
    /// Tends to 49 times the square of `accel`, from either side.
    void SlowDown();

protected:
    static constexpr float kSideRayOffset = 1.3f;
    static constexpr float kBrakeLampWithin = 10;

    /// Draws this driver's character. Gives the largest factor by which it may stretch its following distances.
    float UpdateDriverBehavior();
    static float drawFollowingDistance(float usual, float mostStretch);
    /// Back to its own pace, scaled by the last node's factor.
    void restorePace();
    /// Takes over the pace of the driver ahead, if there is one.
    void keepPaceWith(const Ref<TrafficDriver>& ahead);
    std::optional<RayHit> lookAhead(float sideways, float reach) const;

private:
    float minSpeedDefault = 0;
    float accelDefault = 0;
    float inertiaDefault = 0;
    float speedLimitDefault = 0;
};

} // namespace vantor

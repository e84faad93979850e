#pragma once

#include "platform/scene/Object.h"

#include <array>
#include <optional>
#include <set>

namespace vantor {

class NovoAI_SegueWaypoint;
class QENControlesBus;

/// A careful driver. It follows the route on the minimap with a wheel and pedals, keeps its distance and serves
/// the stops. It only touches the input, as a player would.
class Driver {
public:
    /// Throws when there is no trip, or its line has no route.
    Driver();
    /// Brakes, and gives the player's control scheme back.
    ~Driver();

    /// Works the controls for the next frame. Throws when the bus has left the route or is stuck.
    void step();
    bool arrived() const { return arrived_; }
    /// The same driver carries on where it left off, as long as the trip lasts.
    bool onSameTrip() const { return route_ && route_->active() && bus_; }
    /// The farthest that the middle of the bus has strayed from the route on the open road, in metres, since the last
    /// driver took over.
    static float strayed();
    void takeControls();
    void releaseControls();

private:
    struct Stop {
        float station = 0;
        bool left = false;
        std::uint64_t id = 0;
    };

    Vec3 pointAt(float station) const;
    /// The station of the route nearest to a point, searched between two stations.
    float nearestStation(Vec3 point, float from, float to) const;
    void prepareBus();
    void steer();
    /// How sharply the bus turns for the curvature that the wheel is set to by the plain geometry, at a speed.
    struct Answer {
        float gain = 1;
        float both = 0; ///< Sums over the recent past, the older the less.
        float sent = 0;
    };
    Answer& answer();
    void learnAnswer(float sent);
    float safeSpeed();
    float gapToObstacle();
    /// To a vehicle that stands in the bus's way, or will cross it before the bus is through.
    float gapToTraffic();
    /// Whether the bus waits for a vehicle that is in its way, going `way`. One that stands across the road, facing
    /// the bus or with the bus in front of it may itself be waiting for the bus: after a while the bus goes on.
    bool waitsFor(const NovoAI_SegueWaypoint& car, Vec3 way);
    /// Held up by a wreck for a while, a player clears the crashes from the options panel. True while at it.
    bool clearWrecks();
    void holdSpeed(float wanted);
    /// Pressed against a wall or a kerb with the throttle open, a driver backs off a few metres, and then goes on.
    /// True while at it.
    bool backOff();
    void lookForStop();
    void serveStop();
    bool setDoors(bool open);
    bool mayPressKey();

    Ref<QENControlesBus> bus_;
    Ref<Object> route_;
    std::vector<Vec3> points_; ///< Relative to the route's object, which moves with the origin.
    std::vector<float> stations_;
    float station_ = 0;
    int playersScheme_ = -1;

    std::optional<Stop> nextStop_;
    std::set<std::uint64_t> served_;
    std::optional<float> dwellUntil_;
    float dwellBegan_ = 0;
    int aboardBefore_ = 0;
    bool arrived_ = false;

    float lastKeyAt_ = -10;
    float lastLookAt_ = -10;
    float lastClearAt_ = -100;
    int clearingStep_ = 0;
    float standingSeconds_ = 0;
    float standingAt_ = 0;              ///< Where on the route the bus stood when it last got on.
    std::set<std::uint64_t> waitedOut_; ///< Standing vehicles that the bus went on past, until it drives freely.
    float pressedSeconds_ = 0;
    std::optional<Vec3> backingFrom_;
    float backingSince_ = 0;
    std::array<Answer, 8> answers_; ///< By speed, 4 m/s a band.
};

} // namespace vantor

#include "Driver.h"

#include "Trip.h"
#include "bus/QENControlesBus.h"
#include "bus/doors/QENCtrlPortasPeds.h"
#include "controls/QenMobileControls.h"
#include "controls/gps/rootGPS.h"
#include "passengers/QENBusStop.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Find.h"
#include "platform/scene/Time.h"

#include <fmt/core.h>

namespace vantor {
namespace {

constexpr float kCruise = 56 / 3.6f;
constexpr float kSideAcceleration = 1.3f;
constexpr float kDeceleration = 1.1f;
constexpr float kSightDistance = 120;
constexpr float kWheelbase = 6.3f;
constexpr float kFullLockDegrees = 40;
constexpr float kNose = 7.5f; ///< From the bus's middle.
constexpr float kMostOffRoute = 12;
/// A light turns green, or a junction clears, sooner than this; what still blocks then is meant for AI traffic.
constexpr float kPatience = 45;
constexpr float kStuckSeconds = 150;
constexpr float kQuietDwell = 12;
constexpr float kLongestDwell = 90;

Vec3 level(Vec3 v) { return {v.x, 0, v.z}; }

float speedToStopIn(float metres) { return std::sqrt(2 * kDeceleration * std::max(metres, 0.0f)); }

void tap(std::string_view action) {
    Input::Feed::action(action, true);
    Input::Feed::action(action, false);
}

void setControls(float throttle, float brake) {
    Input::Feed::axis("Joy Throttle", throttle);
    Input::Feed::axis("Joy Brake", brake);
}

} // namespace

Driver::Driver() : bus_(playerBus()) {
    if (!bus_) throw std::runtime_error("there is no bus to drive");
    if (const auto routes = findComponent<rootGPS>())
        for (const auto& line : routes->tdsAsLinhas)
            if (line && line->active()) route_ = line;
    if (!route_ || route_->childCount() < 2) throw std::runtime_error("this line has no route");

    for (const Object* point : route_->childList()) {
        stations_.push_back(points_.empty() ? 0 : stations_.back() + distance(points_.back(), point->localPosition()));
        points_.push_back(point->localPosition());
    }
    station_ = nearestStation(bus_->object().position(), 0, stations_.back());
}

Driver::~Driver() { releaseControls(); }

void Driver::takeControls() {
    playersScheme_ = QenMobileControls::instance->tipoControleIdSalvo;
    QenMobileControls::instance->EscolhaControlesAlterou(ControlId::kGenericWheel);
}

void Driver::releaseControls() {
    setControls(0, 0);
    Input::Feed::axis("Joy Steering Wheel", 0);
    if (playersScheme_ >= 0 && QenMobileControls::instance)
        QenMobileControls::instance->EscolhaControlesAlterou(playersScheme_);
    playersScheme_ = -1;
}

Vec3 Driver::pointAt(float station) const {
    const auto after = std::clamp<std::size_t>(std::ranges::upper_bound(stations_, station) - stations_.begin(), 1,
                                               stations_.size() - 1);
    // Not clamped: beyond its ends the route runs straight on.
    const Vec3 along = normalized(points_[after] - points_[after - 1]);
    return route_->toWorldPoint(points_[after - 1] + along * (station - stations_[after - 1]));
}

float Driver::nearestStation(Vec3 point, float from, float to) const {
    constexpr float kStep = 2;
    float best = from;
    float bestGap = 1e9f;
    for (float station = from; station <= to; station += kStep) {
        // A route may pass a place twice; the earlier pass wins unless the later is clearly nearer.
        const float gap = distance(pointAt(station), point);
        if (gap < bestGap - (station - best > 30 ? 3 : 0)) std::tie(best, bestGap) = std::pair(station, gap);
    }
    return best + dot(point - pointAt(best), normalized(pointAt(best + 1) - pointAt(best - 1)));
}

void Driver::step() {
    if (!onSameTrip()) throw std::runtime_error("the trip ended while driving");
    const Vec3 position = bus_->object().position();
    station_ = nearestStation(position, station_ - 4, station_ + 10);
    standingSeconds_ = bus_->speedkmh < 1 && !dwellUntil_ ? standingSeconds_ + Time::delta() : 0;
    const bool lost = distance(position, pointAt(station_)) > kMostOffRoute;
    if (lost || standingSeconds_ > kStuckSeconds) {
        const Vec3 place = route_->toLocalPoint(position);
        throw std::runtime_error(fmt::format("the bus {} at {:.0f} m of {:.0f} (map position {:.0f}, {:.0f})",
                                             lost ? "left the route" : "is stuck", station_, stations_.back(), place.x,
                                             place.z));
    }

    steer();
    if (dwellUntil_) return serveStop();
    prepareBus();
    lookForStop();
    const float goal = nextStop_ ? nextStop_->station : stations_.back();
    constexpr float kCloseEnough = 1.2f;
    const bool there = goal - station_ < kCloseEnough;
    holdSpeed(there || arrived_ ? 0 : std::min(safeSpeed(), speedToStopIn(goal - station_)));
    if (!there || bus_->speedkmh > 0.3f) return;
    if (!nextStop_) {
        arrived_ = true;
        return;
    }
    dwellBegan_ = Time::now();
    dwellUntil_ = dwellBegan_ + kQuietDwell;
}

bool Driver::mayPressKey() {
    constexpr float kBetweenKeys = 0.7f;
    if (Time::now() - lastKeyAt_ < kBetweenKeys) return false;
    lastKeyAt_ = Time::now();
    return true;
}

void Driver::prepareBus() {
    constexpr float kStartUpSeconds = 6; // The bus may be starting by itself.
    if (!bus_->onibusLigado) {
        if (standingSeconds_ > kStartUpSeconds && mayPressKey()) tap("Turn on Electric");
    } else if (bus_->scriptCarroTipo == tipoControleCarro::Modular && !bus_->motorLigado) {
        if (standingSeconds_ > kStartUpSeconds) Input::Feed::key(Key::K, true);
    } else if (Input::held(Key::K)) {
        Input::Feed::key(Key::K, false);
    } else if (bus_->NDR != kGearD && bus_->busMarchaManual < 1) {
        if (!mayPressKey()) return;
        Input::Feed::key(Input::boundKey("Automatic Drive"), true);
        Input::Feed::key(Input::boundKey("Automatic Drive"), false);
    } else if (bus_->freioDeMaoAtivado) {
        if (mayPressKey()) tap("Handbrake");
    } else {
        setDoors(false);
    }
}

void Driver::steer() {
    // Pure pursuit, from a point behind the middle, near which a bus turns.
    constexpr float kPivotBack = 1.5f;
    const Object& body = bus_->object();
    const float reach = 6.5f + 0.6f * bus_->speedAbsoluta;
    const Vec3 goal = body.toLocalPoint(pointAt(station_ - kPivotBack + reach)) + kForward * kPivotBack;
    const float curvature = 2 * goal.x / squaredLength(level(goal));
    Input::Feed::axis("Joy Steering Wheel",
                      clamp(std::atan(kWheelbase * curvature) * kRadToDeg / kFullLockDegrees, -1, 1));
}

float Driver::safeSpeed() {
    constexpr float kSpan = 6;
    float speed = std::min(kCruise, speedToStopIn(gapToObstacle()));
    for (float ahead = -kSpan; ahead < kSightDistance; ahead += kSpan / 2) {
        const Vec3 middle = pointAt(station_ + ahead);
        const float turn = angleBetween(level(middle - pointAt(station_ + ahead - kSpan)),
                                        level(pointAt(station_ + ahead + kSpan) - middle));
        const float radius = kSpan / std::max(turn * kDegToRad, 1e-4f);
        speed = std::min(speed, std::hypot(std::sqrt(kSideAcceleration * radius), speedToStopIn(ahead - kSpan)));
    }
    return speed;
}

float Driver::gapToObstacle() {
    constexpr float kStep = 5;
    constexpr float kMargin = 3;
    const bool heedBlockers = standingSeconds_ < kPatience;
    for (float ahead = kNose; ahead < kSightDistance; ahead += kStep) {
        const Vec3 from = pointAt(station_ + ahead) + kUp * 0.8f;
        const Vec3 to = pointAt(station_ + ahead + kStep) + kUp * 0.8f;
        for (const RayHit& hit : Physics::raycastAll({from, normalized(to - from)}, kStep)) {
            const Object& met = hit.collider->object();
            const float gap = ahead + hit.distance - kNose - kMargin;
            // A light that turns red too late to stop for is passed.
            const bool canStop = speedToStopIn(gap + kMargin) * 1.6f >= bus_->speedAbsoluta;
            if (met.hasTag("AIBus") || (met.hasTag("QENForceAIStop") && heedBlockers && canStop && gap > -1))
                return gap;
        }
    }
    return 1e6f;
}

void Driver::holdSpeed(float wanted) {
    const float excess = bus_->speedAbsoluta - wanted;
    if (wanted < 0.2f) return setControls(0, 0.45f);
    setControls(clamp01(0.15f - excess * 0.5f), clamp(excess * 0.3f - 0.05f, 0, 0.7f));
}

void Driver::lookForStop() {
    constexpr float kOnTheRoute = 3;
    if (nextStop_ || Time::now() - lastLookAt_ < 0.5f) return;
    lastLookAt_ = Time::now();
    for (const auto& stop : findComponents<QENBusStop>()) {
        const auto trigger = stop->object().get<Collider>();
        if (!trigger || served_.contains(stop->id())) continue;
        const Vec3 place = trigger->worldBounds().center();
        if (distance(place, bus_->object().position()) > 2 * kSightDistance) continue;
        const float station = nearestStation(place, station_, station_ + 2 * kSightDistance);
        const bool onRoute = length(level(place - pointAt(station))) < kOnTheRoute && station < stations_.back() + 10;
        if (onRoute && station > station_ - 2 && (!nextStop_ || station < nextStop_->station))
            nextStop_ = {std::min(station, stations_.back()), stop->ehEsquerda, stop->id()};
    }
}

void Driver::serveStop() {
    holdSpeed(0);
    if (std::exchange(aboardBefore_, bus_->qtdePassageirosNoBusao) != bus_->qtdePassageirosNoBusao)
        dwellUntil_ = std::min(Time::now() + kQuietDwell, dwellBegan_ + kLongestDwell);
    const bool waiting = Time::now() < *dwellUntil_;
    if (!setDoors(waiting) || waiting) return;
    served_.insert(nextStop_->id);
    nextStop_.reset();
    dwellUntil_.reset();
}

bool Driver::setDoors(bool open) {
    constexpr int kDoorsASide = 4;
    const auto doors = bus_->object().get<QENCtrlPortasPeds>();
    const bool useLeft = open && nextStop_->left && doors->door(true, 0);
    for (bool left : {false, true}) {
        for (int index = 0; index < kDoorsASide; ++index) {
            const auto door = doors->door(left, index);
            if (!door || door->tahAberta == (open && left == useLeft)) continue;
            if (mayPressKey()) tap(fmt::format("{} Door {}", left ? "Left" : "Right", index + 1));
            return false;
        }
    }
    return true;
}

} // namespace vantor

#include "Driver.h"

#include "Knocks.h"
#include "TrafficWatch.h"
#include "Trip.h"
#include "bus/QENControlesBus.h"
#include "bus/doors/QENCtrlPortasPeds.h"
#include "controls/QenInputConstants.h"
#include "controls/QenMobileControls.h"
#include "controls/gps/rootGPS.h"
#include "passengers/QENBusStop.h"
#include "platform/files/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Find.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "traffic/drivers/NovoAI_SegueWaypoint.h"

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
constexpr float kTail = 7.5f;
constexpr float kHalfWidth = 1.3f;
constexpr float kMostOffRoute = 12;
/// Faster, the bus is on the open road, where the route runs along the middle of a lane. On a turn at a junction the
/// middle of a long bus lies inside the line that its wheels follow.
constexpr float kOpenRoadSpeed = 30 / 3.6f;
/// A light turns green, or a junction clears, sooner than this; what still blocks then is meant for AI traffic.
constexpr float kPatience = 45;
/// A vehicle that stands across the road or facing the bus may be waiting for the bus itself to go by.
constexpr float kPatienceWithTraffic = 12;
constexpr float kPatienceWithWrecks = 20;
constexpr float kStuckSeconds = 150;
constexpr float kQuietDwell = 12;
constexpr float kLongestDwell = 90;

float strayedMost = 0; ///< Since the last driver took over.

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

/// Where a traffic vehicle stands, or will be after some seconds: its length along its heading.
struct Footprint {
    Vec3 back;
    Vec3 front;
    float halfWidth;
};

/// Where a vehicle goes: straight from node to node, at its present speed.
std::vector<Vec3> pathOf(const NovoAI_SegueWaypoint& car, float reach) {
    std::vector<Vec3> path{car.object().position()};
    constexpr std::size_t kMostNodes = 12;
    float length = 0;
    for (Ref<Object> node = car.waypoint; node && length < reach && path.size() < kMostNodes;) {
        length += distance(path.back(), node->position());
        path.push_back(node->position());
        const auto links = node->get<VehicleNode>();
        node = links ? links->nextWayPoint : Ref<Object>();
    }
    return path;
}

Footprint footprintAt(const std::vector<Vec3>& path, float travelled, Vec3 size, Vec3 heading) {
    Vec3 at = path.front();
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float leg = distance(path[i - 1], path[i]);
        if (leg < 1e-3f) continue;
        heading = (path[i] - path[i - 1]) / leg;
        at = path[i - 1] + heading * std::min(travelled, leg);
        if (travelled <= leg) break;
        travelled -= leg;
    }
    heading = normalized(level(heading));
    return {at - heading * (size.z / 2), at + heading * (size.z / 2), size.x / 2};
}

float distanceToSegment(Vec3 point, Vec3 a, Vec3 b) {
    const Vec3 along = level(b - a);
    const float share = clamp01(dot(level(point - a), along) / std::max(squaredLength(along), 1e-6f));
    return length(level(point - (a + along * share)));
}

} // namespace

Driver::Driver() : bus_(playerBus()) {
    if (!bus_) throw std::runtime_error("there is no bus to drive");
    Knocks::on(bus_->object());
    if (const auto routes = findComponent<rootGPS>())
        for (const auto& line : routes->tdsAsLinhas)
            if (line && line->active()) route_ = line;
    if (!route_ || route_->childCount() < 2) throw std::runtime_error("this line has no route");

    for (const Object* point : route_->childList()) {
        stations_.push_back(points_.empty() ? 0 : stations_.back() + distance(points_.back(), point->localPosition()));
        points_.push_back(point->localPosition());
    }
    station_ = nearestStation(bus_->object().position(), 0, stations_.back());
    standingAt_ = station_;
    strayedMost = 0;
    TrafficWatch::restart();
}

Driver::~Driver() { releaseControls(); }

float Driver::strayed() { return strayedMost; }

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
    TrafficWatch::look(position);
    station_ = nearestStation(position, station_ - 4, station_ + 10);
    // Pressed against something, a bus lurches now and then: only getting on along the route ends a wait.
    constexpr float kProgressMetres = 3;
    if (dwellUntil_ || station_ > standingAt_ + kProgressMetres) {
        standingSeconds_ = 0;
        standingAt_ = station_;
    } else {
        standingSeconds_ += Time::delta();
    }
    const float offRoute = distance(position, pointAt(station_));
    if (bus_->speedAbsoluta > kOpenRoadSpeed) strayedMost = std::max(strayedMost, offRoute);
    const bool lost = offRoute > kMostOffRoute;
    if (lost || standingSeconds_ > kStuckSeconds) {
        const Vec3 place = route_->toLocalPoint(position);
        throw std::runtime_error(fmt::format("the bus {} at {:.0f} m of {:.0f} (map position {:.0f}, {:.0f})",
                                             lost ? "left the route" : "is stuck", station_, stations_.back(), place.x,
                                             place.z));
    }

    constexpr float kFreeKmh = 15;
    if (bus_->speedkmh > kFreeKmh) waitedOut_.clear();
    steer();
    if (clearWrecks()) return holdSpeed(0);
    if (dwellUntil_) return serveStop();
    if (backOff()) return;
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
    const float sent = curvature / answer().gain;
    Input::Feed::axis("Joy Steering Wheel", clamp(std::atan(kWheelbase * sent) * kRadToDeg / kFullLockDegrees, -1, 1));
    learnAnswer(sent);
}

Driver::Answer& Driver::answer() {
    constexpr float kBand = 4; ///< m/s
    const auto band = std::min(std::size_t(std::max(bus_->speedAbsoluta, 0.0f) / kBand), answers_.size() - 1);
    return answers_[band];
}

void Driver::learnAnswer(float sent) {
    // A bus answers the wheel less at speed, the more so the stronger its steering aid, and a heavy one late. Not
    // knowing it the driver ran wide of every bend, by most of a metre on a highway's, and over the centre line on one
    // to the right. Like a player, it learns from how the bus went round how far to turn the wheel at each speed. In
    // town, slower, the wheel is direct enough, and turns come and go too quickly to learn from.
    constexpr float kLeastSpeed = 8;
    constexpr float kMemory = 4; ///< Seconds.
    constexpr float kLeast = 0.2f;
    constexpr float kMostSent = 0.1f; ///< Radians a metre; beyond, the wheel may be at full lock.
    const auto body = bus_->object().get<RigidBody>();
    const float speed = bus_->speedAbsoluta;
    if (!body || speed < kLeastSpeed || bus_->NDR != kGearD || std::abs(sent) > kMostSent) return;
    const float turned = body->angularVelocity().y / speed;
    Answer& answer = this->answer();
    const float keep = std::exp(-Time::delta() / kMemory);
    answer.both = answer.both * keep + turned * sent;
    answer.sent = answer.sent * keep + sent * sent;
    if (answer.sent > 1e-6f) answer.gain = std::clamp(answer.both / answer.sent, kLeast, 1.0f);
}

float Driver::safeSpeed() {
    constexpr float kSpan = 6;
    float speed = std::min(kCruise, speedToStopIn(std::min(gapToObstacle(), gapToTraffic())));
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
            const auto car = met.getInParents<NovoAI_SegueWaypoint>();
            const bool heedCar = !car || waitsFor(*car, normalized(level(to - from)));
            if ((met.hasTag("AIBus") && heedCar) ||
                (met.hasTag("QENForceAIStop") && heedBlockers && canStop && gap > -1))
                return gap;
        }
    }
    return 1e6f;
}

float Driver::gapToTraffic() {
    constexpr float kWatched = 80;
    constexpr float kHorizon = 5; ///< Seconds ahead.
    constexpr float kTimeStep = 0.25f;
    constexpr float kLeastSpeed = 4;   ///< A bus that stands still asks whether it may move off.
    constexpr float kPivotBack = 1.5f; ///< The body lies along the route where it passes this point.
    constexpr float kNoseMargin = 2;
    constexpr float kSideMargin = 0.4f;
    constexpr float kMargin = 2;
    constexpr float kRearThird = -2.5f; ///< Braking does not help against a touch behind this.
    const Vec3 position = bus_->object().position();
    const float speed = std::max(bus_->speedAbsoluta, kLeastSpeed);

    float gap = 1e6f;
    for (const NovoAI_SegueWaypoint* car : TrafficWatch::cars()) {
        if (distance(car->object().position(), position) > kWatched) continue;
        const float moving = car->hasCrashed ? 0 : car->currentSpeed;
        const auto box = car->object().get<BoxCollider>();
        const Vec3 size = box ? box->size() : Vec3(2, 1.5f, 4.5f);
        const std::vector<Vec3> path = pathOf(*car, moving * kHorizon + size.z);
        for (float t = 0; t <= kHorizon && t * speed - kMargin < gap; t += kTimeStep) {
            // Its trailers come on behind it, straight ahead for so short a while.
            std::vector<Footprint> places{footprintAt(path, moving * t, size, car->object().forward())};
            for (const Ref<Object>& trailer : car->trailers) {
                const auto trailerBox = trailer && trailer->active() ? trailer->get<BoxCollider>() : nullptr;
                if (!trailerBox) continue;
                const Vec3 heading = normalized(level(trailer->forward()));
                const Vec3 middle = trailer->toWorldPoint(trailerBox->center()) + heading * (moving * t);
                const float half = trailerBox->size().z / 2;
                places.push_back({middle - heading * half, middle + heading * half, trailerBox->size().x / 2});
            }
            if (std::abs(places.front().front.y - position.y) > 3) break; // Under or over a bridge.
            const float pivotStation = station_ + speed * t - kPivotBack;
            const Vec3 pivot = pointAt(pivotStation);
            const Vec3 along = normalized(level(pointAt(pivotStation + 2) - pointAt(pivotStation - 2)));
            // The first point of the bus, from the nose back, that it would touch.
            std::optional<float> touch;
            for (const Footprint& place : places) {
                const float reach = place.halfWidth + kHalfWidth + kSideMargin;
                for (float ahead = kNose + kNoseMargin; ahead >= -kTail && (!touch || ahead > *touch); ahead -= 1)
                    if (distanceToSegment(pivot + along * (ahead + kPivotBack), place.back, place.front) < reach)
                        touch = ahead;
            }
            if (!touch) continue;
            if (*touch > kRearThird && waitsFor(*car, along)) gap = std::min(gap, t * speed - kMargin);
            break;
        }
    }
    return gap;
}

bool Driver::waitsFor(const NovoAI_SegueWaypoint& car, Vec3 way) {
    constexpr float kItsSight = 15;
    if (car.hasCrashed || car.currentSpeed >= 0.3f) return true;
    // Once is enough: creeping on past one, the bus does not wait that long again for every car that stands there.
    if (standingSeconds_ < kPatienceWithTraffic && !waitedOut_.contains(car.id())) return true;
    const auto goOn = [&] {
        waitedOut_.insert(car.id());
        return false;
    };
    // Traffic stops for the bus: one that sees it is waiting for the bus to go first. So is one that overlaps it
    // anywhere, even by a side or a mirror: a nose that has followed the bus into its body on a turn, a car that the
    // bus has backed over, one that ran alongside into it with collisions off; and one that the bus reaches into the
    // way of just ahead of its nose.
    if (car.isInPlayerBus() || car.playerBusJustAhead()) return goOn();
    const Object& nose = car.posicaoDosRaycast ? *car.posicaoDosRaycast : car.object();
    for (const float side : {-1.3f, 0.0f, 1.3f}) {
        const auto hit = Physics::raycast({nose.toWorldPoint({side, 0, 0}), nose.forward()}, kItsSight);
        if (hit && hit->collider->object().getInParents<QENControlesBus>() == bus_) return goOn();
    }
    return dot(car.object().forward(), way) > 0.5f || goOn();
}

bool Driver::clearWrecks() {
    constexpr float kNear = 30;
    constexpr float kBetweenTries = 40;
    if (!clearingStep_) {
        const Vec3 position = bus_->object().position();
        const auto wrecked = [&](const auto& car) {
            return car->hasCrashed && distance(car->object().position(), position) < kNear;
        };
        if (standingSeconds_ < kPatienceWithWrecks || Time::now() - lastClearAt_ < kBetweenTries ||
            std::ranges::none_of(TrafficWatch::cars(), wrecked))
            return false;
        lastClearAt_ = Time::now();
    }
    if (!mayPressKey()) return true;
    if (clearingStep_ == 1) {
        if (const auto button = Ui::locate("limparColisoes")) {
            Input::Feed::mouseMove(*button);
            Input::Feed::key(Key::MouseLeft, true);
            Input::Feed::key(Key::MouseLeft, false);
        }
    } else {
        tap(QenInputConstants::strExtraControls); // Opens the panel, and closes it again.
    }
    clearingStep_ = (clearingStep_ + 1) % 3;
    return true;
}

void Driver::holdSpeed(float wanted) {
    const float excess = bus_->speedAbsoluta - wanted;
    if (wanted < 0.2f) return setControls(0, 0.45f);
    setControls(clamp01(0.15f - excess * 0.5f), clamp(excess * 0.3f - 0.05f, 0, 0.7f));
}

bool Driver::backOff() {
    constexpr float kPressedSeconds = 5;
    constexpr float kBackMetres = 6;
    constexpr float kLongestBack = 12;
    const Vec3 position = bus_->object().position();
    if (!backingFrom_) {
        const bool pressed = bus_->NDR == kGearD && bus_->speedkmh < 0.5f && QenMobileControls::inputAcelerador > 0.05f;
        pressedSeconds_ = pressed ? pressedSeconds_ + Time::delta() : 0;
        if (pressedSeconds_ < kPressedSeconds) return false;
        pressedSeconds_ = 0;
        backingFrom_ = position;
        backingSince_ = Time::now();
        Log::info("playtest: the bus is pressed against something; backing off");
    }
    Input::Feed::axis("Joy Steering Wheel", 0);
    if (distance(position, *backingFrom_) > kBackMetres || Time::now() - backingSince_ > kLongestBack) {
        setControls(0, 0.45f);
        if (bus_->speedkmh > 0.3f) return true;
        backingFrom_.reset(); // The next step puts it in D again.
        return true;
    }
    if (bus_->NDR != kGearR) {
        setControls(0, 0.45f);
        if (!mayPressKey()) return true;
        Input::Feed::key(Input::boundKey(QenInputConstants::strAutomaticReverse), true);
        Input::Feed::key(Input::boundKey(QenInputConstants::strAutomaticReverse), false);
        return true;
    }
    setControls(0.3f, 0);
    return true;
}

void Driver::lookForStop() {
    if (nextStop_ || Time::now() - lastLookAt_ < 0.5f) return;
    lastLookAt_ = Time::now();
    for (const auto& stop : findComponents<QENBusStop>()) {
        const auto trigger = stop->object().get<BoxCollider>();
        if (!trigger || served_.contains(stop->id())) continue;
        const Vec3 place = trigger->worldBounds().center();
        if (distance(place, bus_->object().position()) > 2 * kSightDistance) continue;
        const float station = nearestStation(place, station_, station_ + 2 * kSightDistance);
        // The route runs through the stop's own area, not the one across the road.
        const Vec3 inside = stop->object().toLocalPoint(pointAt(station)) - trigger->center();
        const Vec3 half = trigger->size() / 2.0f;
        const bool onRoute =
            std::abs(inside.x) < half.x && std::abs(inside.z) < half.z && station < stations_.back() + 10;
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
    // Only the doors that face the platform: a bus with none on its side keeps them all shut.
    for (bool left : {false, true}) {
        for (int index = 0; index < kDoorsASide; ++index) {
            const auto door = doors->door(left, index);
            if (!door || door->tahAberta == (open && left == nextStop_->left)) continue;
            if (mayPressKey()) tap(fmt::format("{} Door {}", left ? "Left" : "Right", index + 1));
            return false;
        }
    }
    return true;
}

} // namespace vantor

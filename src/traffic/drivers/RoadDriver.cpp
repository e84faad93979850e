#include "traffic/drivers/RoadDriver.h"

#include "core/SceneSwitches.h"
#include "platform/math/Random.h"
#include "platform/render/Light.h"
#include "sound/QenSomMotorManagerAI.h"
#include "traffic/QENAI_Traffic_System_Controller.h"
#include "traffic/drivers/QENAI_CarFrontalCollider.h"
#include "traffic/waypoints/WaiPointQEN.h"

namespace vantor {

void RoadDriver::onCreate() {
    object().setPosition(posInicial);
    const float mostStretch = UpdateDriverBehavior();
    distanceFromCarAhead = drawFollowingDistance(distanceFromCarAhead, mostStretch);
    distanceFromCarAheadPlayer = drawFollowingDistance(distanceFromCarAheadPlayer, mostStretch);
    if (useNewSoundSystem && somMngAI) somMngAI->maxRPMLimit = somMngAI->maxSpeed = speedLimit;
    findParts(SceneSwitches::usarSomCarros && !useNewSoundSystem);
    addFrontSensor();

    std::erase_if(trailers, [](const Ref<Object>& trailer) { return !trailer; });
    for (const Ref<Object>& trailer : trailers) {
        trailerOffsets_.push_back(object().toLocalPoint(trailer->position()));
        trailerReach_ = std::max(trailerReach_, length(trailerOffsets_.back()));
        trailer->setActive(false);
        trailer->setParent({});
    }
    constexpr float kLongBody = 7; ///< Shorter bodies keep within their lane of themselves.
    if (const auto box = object().get<BoxCollider>(); box && trailers.empty()) {
        const Vec3 back = box->center() - box->size() / 2.0f;
        const Vec3 front = box->center() + box->size() / 2.0f;
        if (front.z - back.z > kLongBody) bodyReach_ = std::max(front.z, -back.z);
        halfWidth_ = box->size().x / 2;
    }
    object().setActive(false);
}

void RoadDriver::addFrontSensor() {
    constexpr float kRadius = 2;
    objColisorFrontal = Object::create("Front sensor");
    objColisorFrontal->setActive(false);
    objColisorFrontal->setTag(Traffic::strTagAIColisorFrontal);
    objColisorFrontal->setLayer(kIgnoreRaysLayer);
    addSphereTrigger(*objColisorFrontal, kRadius);
    scriptColisorFrontal = objColisorFrontal->add<QENAI_CarFrontalCollider>();
    scriptColisorFrontal->meuAI = object();
    scriptColisorFrontal->minhaPosicao = posicaoDosRaycast;
}

void RoadDriver::addRealHeadlight() {
    if (!SceneSwitches::TemLuzReal() || !Traffic::usarLuzRealNosFaroisDosCarros || !posicaoDosRaycast) return;
    luzFarolReal = posicaoDosRaycast->add<Light>();
    luzFarolReal->type = Light::Type::Spot;
    luzFarolReal->range = 20;
    luzFarolReal->spotAngle = 50;
    luzFarolReal->setEnabled(false);
}

void RoadDriver::onEnable() {
    constexpr int kRudePercent = 30;
    constexpr float kFreshSeconds = 5;
    cancelTimers();
    forgetRoute();
    mustStop = mustSlowDown = doExtraCheckAtFront = false;
    hasCrashed = ligarPiscaPqBateu = tahColidindoComOutro = acabouDeTocarSomFreio = false;
    sincePlayerOverlap_ = kNeverOverlapped;
    ativaLuzFreio = ativaLuzSetaD = ativaLuzSetaE = false;
    wideFor_ = {};
    lastBend_ = 0;
    recentBends_.clear();
    lastShift_ = 0;
    darPreferencia = Random::range(0, 100) >= kRudePercent;
    ColidiuPraValer(false);
    ConfiguraColisaoNoStart(SceneSwitches::temColisao);
    acabouDeSpawnar = true;
    startTimer("CancelaAcabouDeSpawnar", kFreshSeconds, [this] { acabouDeSpawnar = false; });

    for (std::size_t i = 0; i < trailerOffsets_.size(); ++i) {
        if (!trailers[i]) continue;
        trailers[i]->setPose(object().toWorldPoint(trailerOffsets_[i]), object().rotation());
        trailers[i]->setActive(true);
    }
}

void RoadDriver::onDisable() {
    silence();
    setActive(objColisorFrontal, false);
    for (const Ref<Object>& trailer : trailers) setActive(trailer, false);
    object().setLocalPosition({});
    object().setLocalRotation({});
}

void RoadDriver::onDestroy() {
    if (objColisorFrontal) objColisorFrontal->destroy();
    for (const Ref<Object>& trailer : trailers) {
        if (trailer) trailer->destroy();
    }
}

void RoadDriver::MataCarroAgora() { Traffic::RemoveCar(object()); }

void RoadDriver::onFrame() {
    timeOverlap();
    if (running()) followRoute();
    if (!running()) return;

    if (objColisorFrontal && doExtraCheckAtFront != objColisorFrontal->activeSelf()) {
        if (posicaoDosRaycast) objColisorFrontal->setPosition(posicaoDosRaycast->position());
        objColisorFrontal->setActive(doExtraCheckAtFront);
    }
    if (luzFarolReal) luzFarolReal->setEnabled(animarLuzesAIs && SceneSwitches::EhNoite);
    showLamps();
    playEngine();
    senseInFrame();
    if (hasCrashed) return;
    if (noseIsTouching() || isInPlayerBus()) currentSpeed = 0;
    MakeMovement(currentSpeed);
}

void RoadDriver::followRoute() {
    if (!waypoint) return MataCarroAgora();
    AssumeNovoWaypoint(!(mustStop && noseIsTouching()));
    if (!running()) return;
    readBlinkers();
    if (hasCrashed && ligarPiscaPqBateu) ativaLuzSetaD = ativaLuzSetaE = true;

    measureCameraDistance();
    aplicarColisao = animarLuzesAIs && SceneSwitches::temColisao;
    if (distanciaDoPlayer > Traffic::maxDistanciaDoPlayerPraSpawn) return MataCarroAgora();
    if (hasCrashed) return;
    turnWheels(currentSpeed);
    if (mustStop)
        Slow();
    else if (mustSlowDown)
        SlowDown();
    else
        Accell();
}

void RoadDriver::onNodeReached(VehicleNode& node) {
    const auto* roadNode = dynamic_cast<WaiPointQEN*>(&node);
    doExtraCheckAtFront = roadNode && roadNode->doExtraCheckAtFront;
}

namespace {

constexpr float kShortest = 0.5f;
constexpr float kHalfLane = 1.7f; ///< Of the narrowest lanes.

/// In radians a metre, to the right: from where the lane comes to where it goes on.
float bendAt(Vec3 from, Vec3 at, Vec3 next) {
    const Vec3 in{at.x - from.x, 0, at.z - from.z};
    const Vec3 out{next.x - at.x, 0, next.z - at.z};
    const float span = (length(in) + length(out)) / 2;
    return span > kShortest ? std::atan2(in.z * out.x - in.x * out.z, dot(in, out)) / span : 0;
}

Ref<Object> nextOf(const Ref<Object>& node) {
    const auto links = node ? node->get<VehicleNode>() : nullptr;
    return links ? links->nextWayPoint : Ref<Object>();
}

} // namespace

Vec3 RoadDriver::aimPoint() {
    if ((trailerReach_ == 0 && bodyReach_ == 0) || !waypoint) return RouteFollower::aimPoint();
    const Vec3 at = waypoint->position();
    if (wideFor_ == waypoint) return at + wideOffset_;

    const Vec3 from = scriptDoWaypoint ? scriptDoWaypoint->object().position() : object().position();
    const Ref<Object> next = nextOf(waypoint);
    const float bend = next ? bendAt(from, at, next->position()) : 0;
    const float shift = trailerReach_ > 0 ? shiftForTrailers(bend) : shiftForBody(bend, at, next);
    const Vec3 in{at.x - from.x, 0, at.z - from.z};
    const Vec3 right = squaredLength(in) > 0 ? normalized(Vec3(in.z, 0, -in.x)) : object().right();
    wideFor_ = waypoint;
    wideOffset_ = right * shift;
    return at + wideOffset_;
}

float RoadDriver::shiftForTrailers(float bend) {
    constexpr float kWidest = 1.5f;       ///< Short of the edge of a shoulder.
    constexpr float kTrailerPlay = 0.45f; ///< How far a trailer's axles may run inside the middle of the lane.
    // Its trailers are still going round the bend before.
    const float held = std::abs(bend) >= std::abs(lastBend_) ? bend : lastBend_;
    lastBend_ = bend;
    // The trailers' axles run inside the tractor's path by about reach² / 2R, and the tractor's nose swings out a
    // little: going out by a third of the cut shares the swept width evenly about the middle of the lane. On a bend to
    // the left the cut would cross the centre line, so there the tractor goes out onto the shoulder rather.
    const float cut = trailerReach_ * trailerReach_ * std::abs(held) / 2;
    const float wide = std::min(held < 0 ? std::max(cut / 3, cut - kTrailerPlay) : cut / 3, kWidest);
    return held > 0 ? -wide : wide;
}

float RoadDriver::shiftForBody(float bend, Vec3 at, const Ref<Object>& next) {
    constexpr float kInmost = 2.2f; ///< Still short of the kerb on the inside of a turn at a junction.
    constexpr float kLead = 1.2f;
    constexpr float kSlope = 0.12f; ///< Of its way across: a sudden step would swing its tail out instead.
    constexpr float kLookAhead = 20;
    // A body along its heading, with its middle on the lane, has both ends out from the bend by reach² / 2R, more
    // for the heading that leads the lane towards the next node, and more again once it cuts in. On a bend to the
    // right it goes in as far as keeps its ends off the centre line, and at least so far as shares the swept width
    // evenly about the middle of the lane. On a bend to the left its middle already cuts in as far as it may, and its
    // ends swing out over the shoulder.
    const auto needed = [&](float curvature) {
        if (curvature <= 0) return 0.0f;
        float shift = 0;
        for (int round = 0; round < 2; ++round) {
            const float swing = kLead * bodyReach_ * bodyReach_ * curvature / std::max(1 - shift * curvature, 0.5f) / 2;
            shift = std::clamp(std::max(swing / 2, halfWidth_ + swing - kHalfLane), 0.0f, kInmost);
        }
        return shift;
    };
    // Its nose and tail swing out while its middle is within their reach of a bend, and it eases in and out.
    float shift = needed(bend);
    std::erase_if(recentBends_, [&](const auto& seen) { return distance(seen.first, at) > bodyReach_; });
    for (const auto& seen : recentBends_) shift = std::max(shift, needed(seen.second));
    recentBends_.emplace_back(at, bend);
    if (lastShift_ > 0) shift = std::max(shift, lastShift_ - kSlope * distance(lastShiftAt_, at));
    float ahead = next ? distance(at, next->position()) : kLookAhead;
    Vec3 from = at;
    for (Ref<Object> node = next; node && ahead < kLookAhead;) {
        const Ref<Object> after = nextOf(node);
        if (!after) break;
        const float there = needed(bendAt(from, node->position(), after->position()));
        shift = std::max(shift, there - kSlope * std::max(ahead - bodyReach_, 0.0f));
        ahead += distance(node->position(), after->position());
        from = node->position();
        node = after;
    }
    lastShift_ = shift;
    lastShiftAt_ = at;
    return shift;
}

void RoadDriver::Slow() {
    currentSpeed *= inertia;
    if (currentSpeed <= minSpeed) currentSpeed = 0;
}

void RoadDriver::ResetaSpeed() {
    distanceFromCarAhead = distanceFromCarAheadDefault;
    distanceFromCarAheadPlayer = distanceFromCarAheadPlayerDefault;
    restorePace();
}

void RoadDriver::playEngine() {
    constexpr float kIdlingAs = 2;
    if (!useNewSoundSystem) return playPlainSound(currentSpeed >= minSpeed, kRoadLoudness);
    if (!somMngAI || !animarLuzesAIs || !SceneSwitches::usarSomCarros) return;
    somMngAI->isEngineOn = true;
    somMngAI->object().setActive(true);
    somMngAI->currentSpeed = currentSpeed;
    somMngAI->engineCurrentRPM = clamp(currentSpeed, kIdlingAs, speedLimit);
}

Routine RoadDriver::TocaSomFreio() {
    acabouDeTocarSomFreio = true;
    co_await seconds(Random::range(0.0f, 1.5f));
    if (ASsomFreioPisada && !multiSomFreioPisada.empty())
        ASsomFreioPisada->playOneShot(Random::shared().pick(multiSomFreioPisada));
    co_await seconds(Random::range(5.0f, 10.0f));
    acabouDeTocarSomFreio = false;
}

} // namespace vantor

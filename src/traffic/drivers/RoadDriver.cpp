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
    ativaLuzFreio = ativaLuzSetaD = ativaLuzSetaE = false;
    wideFor_ = {};
    lastBend_ = 0;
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
    if (noseIsTouching()) currentSpeed = 0;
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

Vec3 RoadDriver::aimPoint() {
    constexpr float kShortest = 0.5f;
    constexpr float kWidest = 1.5f;       ///< Short of the edge of a shoulder.
    constexpr float kTrailerPlay = 0.45f; ///< How far a trailer's axles may run inside the middle of the lane.
    if (trailerReach_ == 0 || !waypoint) return RouteFollower::aimPoint();
    const Vec3 at = waypoint->position();
    if (wideFor_ == waypoint) return at + wideOffset_;

    // The curvature at the node, in radians a metre, to the right: from where it comes to where the lane goes on.
    const Vec3 from = scriptDoWaypoint ? scriptDoWaypoint->object().position() : object().position();
    const Vec3 in{at.x - from.x, 0, at.z - from.z};
    float bend = 0;
    const auto links = waypoint->get<VehicleNode>();
    if (links && links->nextWayPoint) {
        const Vec3 next = links->nextWayPoint->position();
        const Vec3 out{next.x - at.x, 0, next.z - at.z};
        const float span = (length(in) + length(out)) / 2;
        if (span > kShortest) bend = std::atan2(in.z * out.x - in.x * out.z, dot(in, out)) / span;
    }
    // Its trailers are still going round the bend before.
    const float held = std::abs(bend) >= std::abs(lastBend_) ? bend : lastBend_;
    lastBend_ = bend;
    wideFor_ = waypoint;
    // The trailers' axles run inside the tractor's path by about reach² / 2R, and the tractor's nose swings out a
    // little: going out by a third of the cut shares the swept width evenly about the middle of the lane. On a bend to
    // the left the cut would cross the centre line, so there the tractor goes out onto the shoulder rather.
    const float cut = trailerReach_ * trailerReach_ * std::abs(held) / 2;
    const float wide = std::min(held < 0 ? std::max(cut / 3, cut - kTrailerPlay) : cut / 3, kWidest);
    const Vec3 right = squaredLength(in) > 0 ? normalized(Vec3(in.z, 0, -in.x)) : object().right();
    wideOffset_ = right * (held > 0 ? -wide : wide);
    return at + wideOffset_;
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

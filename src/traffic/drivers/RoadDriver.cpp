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

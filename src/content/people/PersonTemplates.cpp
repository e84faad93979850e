/*
 * Registers the templates that put people into the world. The folder and name in a resource path
 * choose a build function, and personTemplate wraps it so that it runs on the template's root
 * object. A bystander gets a figure alone and a driver a seated one. Passengers and cyclists also
 * get a trigger body and a walking script, which is then linked by hand to the other parts it
 * works with.
 */
#include "content/people/People.h"

#include "content/people/PersonFigure.h"
#include "content/people/VoiceClips.h"
#include "passengers/Passageiros.h"
#include "passengers/PedsQENSegueWayPoint.h"
#include "passengers/VozesPassageiros.h"
#include "passengers/rider/pessoaNaFrente.h"
#include "passengers/walkers/PavementWalkers.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Template.h"
#include "traffic/QENAI_Traffic_System_Controller.h"

namespace vantor {
namespace {

constexpr float kWalkingSpeed = 1.1f;
constexpr float kCyclingSpeed = 4.5f;

// Kinematic, so physics does not push it, and a trigger, so it reports contacts without blocking
// anything. The centre is at half the height, which puts the lower end at the feet.
void addBody(Object& root) {
    root.setTag(Traffic::strTagPeds);
    root.setLayer(kIgnoreRaysLayer);
    root.add<RigidBody>().setKinematic(true);
    auto& capsule = root.add<CapsuleCollider>();
    capsule.setTrigger(true);
    capsule.setSize(0.2f, 1.7f);
    capsule.setCenter({0, 0.85f, 0});
}

/// A walker looks straight at its next point, and on a bus's steps would lean back with its whole body.
void keepUpright(SkinnedRenderer& renderer) {
    // The hook that is already there moves into the new one and runs first, so this must be called
    // after that hook is set.
    renderer.beforeDraw = [&renderer, pose = std::move(renderer.beforeDraw)](Camera& camera) {
        constexpr float kSteeperThanAnyRoad = 0.15f;
        pose(camera);
        const Object& person = renderer.object();
        // forward().y is the sine of the pitch: 0.15 is about 8.6 degrees.
        if (std::abs(person.forward().y) < kSteeperThanAnyRoad) return;
        // Turns the body's own up axis onto the world's, as seen from the person. Applied on the
        // left, it turns about the origin at the feet, which stay in place.
        const Mat4 upright = composeMatrix({}, fromToRotation(kUp, person.toLocalDirection(kUp)));
        for (Mat4& bone : renderer.bones) bone = upright * bone;
    };
}

void buildPassenger(Object& root, const std::string& name) {
    addBody(root);
    // The lighter sets have only a few templates, and a queue of twins looks wrong.
    constexpr int kOutfits = 12;
    const bool inSmallSet = name.starts_with("low") || name.starts_with("Civilian");
    const PersonFigure figure =
        addFigure(root, inSmallSet ? name + " " + std::to_string(Rng(root.id()).range(0, kOutfits)) : name);
    figure.renderer.reportsVisibility = true;
    keepUpright(figure.renderer);
    auto& passenger = root.add<Passageiros>();
    auto& walker = root.add<PedsQENSegueWayPoint>();
    walker.speed = kWalkingSpeed;
    passenger.meuSexo = figure.woman ? VozesPassageiros::Mulher : VozesPassageiros::Homem;

    Object& back = root.addChild("queue trigger");
    back.setActive(false);
    addSphereTrigger(back, 0.3f, {0, 0.9f, 0});
    auto& sensor = back.add<pessoaNaFrente>();
    sensor.scriptMovimento = walker;
    sensor.scriptPassageiro = passenger;
    passenger.objTriggerNasCostas = back;
    passenger.scriptTriggerPessoaNaFrente = sensor;
}

void buildCyclist(Object& root, const std::string& name) {
    addBody(root);
    const auto wheels = addBicycle(addFigure(root, name));
    auto& rider = root.add<PedsQENSegueWayPointCiclista>();
    rider.roda1 = wheels[0];
    rider.roda2 = wheels[1];
    rider.speed = kCyclingSpeed;
}

void buildDriver(Object& root, const std::string& name) {
    PersonAnimator& animator = addFigure(root, name).animator;
    animator.setBool("Sentado", true);
    animator.job = PersonAnimator::Job::Driving;
}

void buildBystander(Object& root, const std::string& name) { addFigure(root, name); }

TemplatePtr personTemplate(const std::string& path, void (*build)(Object&, const std::string&)) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    const std::string name = path.substr(path.rfind('/') + 1);
    return makeTemplate(name, [name, build](Object& root) { build(root, name); });
}

void buildVoices(Object& root) {
    auto& voices = root.add<VozesPassageiros>();
    // Kinds count from 1 up to and including kKinds.
    for (int kind = 1; kind <= VozesPassageiros::kKinds; ++kind)
        voices.vozes(TipoDeFala(kind)) = {voiceClips(kind, false), voiceClips(kind, true)};
}

} // namespace

void registerPeople() {
    Resources::addFolder<Template>("pedsAI/", [](const std::string& path) {
        if (path == "Model_M_Salesman") return personTemplate(path, buildDriver);
        return personTemplate(path, path.starts_with("ciclistas/") ? buildCyclist : buildPassenger);
    });
    Resources::addFolder<Template>("pessoasParadas/",
                                   [](const std::string& path) { return personTemplate(path, buildBystander); });
    Resources::add<Template>("vozesPassageiros", [] { return makeTemplate("vozesPassageiros", buildVoices); });
    addPeopleExhibits();
}

} // namespace vantor

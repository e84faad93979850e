// The kinds of people that no map needs, for modders to look at.
#include "content/people/People.h"

#include "content/maps/scenes/Exhibits.h"
#include "content/people/PersonFigure.h"
#include "content/people/VoiceClips.h"
#include "passengers/PedsQENSegueWayPoint.h"
#include "passengers/VozesPassageiros.h"
#include "passengers/scenery/SceneryPeople.h"
#include "passengers/walkers/FreeWalkers.h"
#include "passengers/walkers/WaiPointPeds.h"
#include "platform/geometry/MeshBuilder.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Resources.h"
#include "traffic/QENAI_Traffic_System_Controller.h"
#include "traffic/spawning/SpawnPoints.h"

namespace vantor {
namespace {

// The name does double duty: it names the object and also picks the figure's look.
Object& addPerson(Object& plot, const std::string& name, Vec3 position) {
    Object& person = plot.addChild(name, position);
    addFigure(person, name);
    return person;
}

Object& addTrigger(Object& plot, const char* name, Vec3 position, float radius) {
    Object& trigger = plot.addChild(name, position);
    // Keeps the trigger out of the way of ray casts, which would otherwise stop at a sphere that
    // nobody can see.
    trigger.setLayer(kIgnoreRaysLayer);
    addSphereTrigger(trigger, radius);
    return trigger;
}

void addYardWalkers(Object& plot) {
    constexpr float kHalf = kExhibitYardSize / 2;
    MeshBuilder floor;
    floor.quad({-kHalf, 0, -kHalf}, {-kHalf, 0, kHalf}, {kHalf, 0, kHalf}, {kHalf, 0, -kHalf});
    // The floor hangs on the plot's parent, because it covers the whole yard and not just this
    // plot. It is added before the two agents that walk on it.
    plot.parent()->addChild("YardFloor").add<NavSurface>().mesh =
        std::make_shared<NavMesh>(floor.mesh(), NavMeshSettings{.cellSize = 1});
    Object& wanderer = addPerson(plot, "Girl003", {-3, 0, 0});
    wanderer.add<NavAgent>();
    wanderer.add<qenPedestreNavmesh>();
    Object& follower = addPerson(plot, "Man004", {3, 0, 0});
    follower.add<NavAgent>();
    follower.add<PedsAndam>();
}

/// It overshoots its target for ever, and so goes round it.
void addJogger(Object& plot) {
    Object& jogger = addPerson(plot, "Man007", {-8, 0, 0});
    auto& walk = jogger.add<QENTraffic_PedWalk>();
    walk.speedLimit = 1.6f;
    walk.rotationDamping = 0.4f;
    // The target is the plot itself, 8 away from the start. With the slow turning set above, the
    // jogger cannot swing round sharply enough to stop there.
    walk.waypoint = plot;
    // The rays start 0.3 ahead of the body's middle, at chest height.
    walk.posicaoDosRaycast = jogger.addChild("Eyes", {0, 1.2f, 0.3f});
}

void addOlderNodes(Object& plot) {
    std::vector<Ref<PedsQENWayPoint>> nodes;
    for (const Vec3& corner : {Vec3(-4, 0, -4), Vec3(-4, 0, 4), Vec3(4, 0, 4), Vec3(4, 0, -4)})
        nodes.emplace_back(addTrigger(plot, "Node", corner, 0.5f).add<PedsQENWayPoint>());
    // A second loop, since a node can only be linked once the next one exists. The remainder
    // closes the ring: 0, 1, 2, 3 and back to 0.
    for (size_t i = 0; i < nodes.size(); ++i) nodes[i]->nextWayPoint = nodes[(i + 1) % nodes.size()]->object();

    Object& person = addPerson(plot, "Girl006", {});
    person.setTag(Traffic::strTagPeds);
    // Kinematic, so the walker script moves the person and collisions do not push them about.
    person.add<RigidBody>().setKinematic(true);
    addSphereTrigger(person, 0.3f);
    auto& walker = person.add<PedsQENSegueWayPoint>();
    walker.speed = 1;
    walker.ehPedNoPonto = true;
    // Comes last, when the ring is linked and the speed is set. The first leg leads from the
    // middle to the corner at (-4, 0, -4).
    walker.walkTo(nodes.front()->object());
}

// The goal is made first because the source needs it as its target. People cross the plot from x =
// -9 to x = 9, and the pool is stocked with a single kind.
void addPooledPeople(Object& plot) {
    Object& goal = addTrigger(plot, "TakesPeopleAway", {9, 0, 8}, 1);
    goal.add<QENKillPessoas>();
    goal.add<WaiPointPeds>();
    plot.addChild("PedestrianSource", {-9, 0, 8}).add<QENSpawnPED>().proximoPathProAI = goal;
    plot.addChild("Stock").add<PoolPessoasParadas>().people = {Resources::load<Template>("pessoasParadas/Man001")};
}

void addGreeting(Object& plot) {
    // The radius is half the plot's size, so the greeting's sphere reaches the edges of the plot.
    Object& trigger = addTrigger(plot, "Greeting", {}, kExhibitPlotSize / 2);
    trigger.add<AudioSource>();
    trigger.add<VozColaboracao>().vozes = voiceClips(int(TipoDeFala::Saudacao), true);
}

} // namespace

void addPeopleExhibits() {
    addExhibit("Walkers", [](Object& plot) {
        // The braces deduce one type for the whole list, so each entry must be a function that
        // takes an Object& and returns nothing.
        for (const auto add : {addYardWalkers, addJogger, addOlderNodes, addPooledPeople, addGreeting}) add(plot);
    });
}

} // namespace vantor

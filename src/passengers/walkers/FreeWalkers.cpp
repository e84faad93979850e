/*
 * Moves people by steering, over the navigation mesh or by a slow drift, and links the nodes of an
 * older kind of path. The four components work apart from one another: one moves in physics steps,
 * one on timers, one in each frame, and the nodes act when a trigger is entered. Places fixed on
 * the map are held without the origin's offset, which is added when they are used.
 */
#include "passengers/walkers/FreeWalkers.h"

#include "controls/cameras/MouseOrbitCamera.h"
#include "passengers/PedsQENSegueWayPoint.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "traffic/QENAI_Traffic_System_Controller.h"

namespace vantor {

void QENTraffic_PedWalk::onStart() { anim = object().get<Animator>(); }

void QENTraffic_PedWalk::onPhysicsStep() {
    if (!anim || !posicaoDosRaycast) return;
    anim->setFloat("Speed", currentSpeed);
    if (seesObstacle()) return Slow();
    accelerate();
}

// Casts three parallel rays. The middle one looks 3 m ahead for buses, the player and forced
// stops; those 1.3 m to each side look 7 m ahead, for the player alone. A ray reports one hit, so
// a thing with another tag hides what is behind it.
bool QENTraffic_PedWalk::seesObstacle() const {
    constexpr float kAside = 1.3f;
    constexpr float kSideReach = 7;
    constexpr float kCentreReach = 3;
    const auto hits = [this](float x, float reach, std::initializer_list<std::string_view> tags) {
        const Ray ray{posicaoDosRaycast->toWorldPoint({x, 0, 0}), posicaoDosRaycast->forward()};
        const auto hit = Physics::raycast(ray, reach);
        return hit && hit->distance < reach && std::ranges::find(tags, hit->collider->object().tag()) != tags.end();
    };
    return hits(0, kCentreReach, {Traffic::strTagAIBus, Traffic::strTagPlayer, Traffic::strTagForceAIStop}) ||
           hits(-kAside, kSideReach, {Traffic::strTagPlayer}) || hits(kAside, kSideReach, {Traffic::strTagPlayer});
}

void QENTraffic_PedWalk::accelerate() {
    if (waypoint) {
        const Quat facing = lookRotation(waypoint->position() - object().position());
        object().setRotation(slerp(object().rotation(), facing, rotationDamping * Time::delta()));
    }
    // With the defaults this adds 0.64 a step. The limit is applied after the move, so at full
    // speed the step is made at 10.64 and the speed then goes back to 10.
    currentSpeed += accel * accel;
    object().translate(kForward * currentSpeed * Time::delta());
    currentSpeed = std::min(currentSpeed, speedLimit);
}

void QENTraffic_PedWalk::Slow() {
    currentSpeed *= inertia;
    object().translate(kForward * currentSpeed * Time::delta());
    // Braking from 10 takes 22 steps with the defaults: 10 * 0.9^22 is 0.985, below the minimum of
    // 1.
    if (currentSpeed <= minSpeed) currentSpeed = 0;
}

void qenPedestreNavmesh::onCreate() {
    anim = object().get<Animator>();
    agent = object().get<NavAgent>();
}

void qenPedestreNavmesh::onStart() {
    repeatTimer("AndaAgora", 0, Random::range(10.0f, 20.0f), [this] { AndaAgora(); });
    repeatTimer("ChecaAnimacao", 0, Random::range(0.5f, 1.3f), [this] { ChecaAnimacao(); });
}

void qenPedestreNavmesh::AndaAgora() {
    if (!agent) return;
    const Vec3 offset = Scenes::originOffset();
    const float x = Random::range(kSquareFrom, kSquareTo);
    const float z = Random::range(kSquareFrom, kSquareTo);
    // The square is fixed on the map: with an offset of -1000, an x of 120 becomes -880 in the
    // scene.
    agent->setDestination({x + offset.x, object().position().y, z + offset.z});
    agent->isStopped = false;
    ChecaAnimacao();
}

void qenPedestreNavmesh::ChecaAnimacao() {
    // Compares squares, so 0.0001 stands for a speed of 0.01 m/s.
    if (anim && agent) anim->setFloat("speed", squaredLength(agent->velocity()) >= 0.0001f ? 1 : 0);
}

void PedsAndam::onStart() {
    anim = object().get<Animator>();
    agent = object().get<NavAgent>();
    const auto orbit = Camera::main() ? Camera::main()->object().get<MouseOrbitCamera>() : nullptr;
    // Without an orbit camera that has a target, this is its own place, and the drift pulls it
    // back to where it started.
    destination = (orbit && orbit->Target ? *orbit->Target : object()).position() - Scenes::originOffset();
}

void PedsAndam::onFrame() {
    object().setPosition(lerp(object().position(), destination + Scenes::originOffset(), speed * Time::delta()));
    if (!agent) return;
    if (anim) anim->setFloat("Speed", agent->speed);
    if (Input::pressed(Key::MouseLeft)) followClick();
}

void PedsAndam::followClick() {
    constexpr float kBeyondAnyView = 100000;
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const auto hit = Physics::raycast(camera->screenPointToRay(Input::mousePosition()), kBeyondAnyView);
    if (!hit) return;
    agent->setDestination(hit->point);
    object().lookAt(hit->point);
}

void PedsQENWayPoint::onCreate() {
    Traffic::readLimits();
    if (Traffic::maxPeds == 0) object().destroy();
}

void PedsQENWayPoint::onStart() {
    constexpr float kJoinWithin = 0.3f;
    if (!ehFinal) return;
    for (const Ref<Collider>& found : Physics::overlapSphere(object().position(), kJoinWithin)) {
        const auto neighbour = found->object().get<PedsQENWayPoint>();
        // Takes over the neighbour's next node, not the neighbour itself, and keeps a link that is
        // already set.
        if (neighbour && !nextWayPoint) nextWayPoint = neighbour->nextWayPoint;
    }
}

void PedsQENWayPoint::onTriggerEnter(Collider& other) {
    Object& person = other.object();
    if (ehInicio || !person.hasTag(Traffic::strTagPeds)) return;
    // The end of a chain removes a pedestrian who enters, whatever node they were heading for.
    if (!nextWayPoint) return Traffic::RemovePed(person);
    const auto walker = person.get<PedsQENSegueWayPoint>();
    if (!walker || walker->waypoint.get() != &object()) return;
    // A third of the range lies above 10, so about one walker in three turns off.
    walker->waypoint = altWayPoint && Random::range(0.0f, 15.0f) > 10 ? altWayPoint : nextWayPoint;
}

} // namespace vantor

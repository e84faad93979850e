/*
 * Turns touches and overlaps into crashes, or takes the vehicle off the road. A blow from the
 * player's vehicle hands the body to the physics, and a crashed vehicle passes its crash on to the
 * traffic it touches. Overlaps with traffic restart a clock that timeOverlap advances, while those
 * with the player's vehicle restart a second one, which isInPlayerBus reads. The flag
 * aplicarColisao gates crashes: without it, an overlap with other traffic removes the vehicle at
 * once.
 */
#include "platform/math/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Time.h"
#include "traffic/QENAI_Traffic_System_Controller.h"
#include "traffic/drivers/NovoAI_SegueWaypoint.h"

namespace vantor {
namespace {

constexpr float kOverlapForgottenAfter = 3;
constexpr float kLongestOverlap = 30;
constexpr float kKnockKilograms = 700;
constexpr float kPlayerOverlapHeld = 0.5f; ///< Seconds: it stands this long after the last sign of the bus.

// Inactive colliders are included, so that parts switched on later already have the right state.
// Triggers report through onTriggerEnter and onTriggerStay, solid colliders through the contact
// callbacks.
void makeSolid(Object& vehicle, bool solid) {
    for (const auto& box : vehicle.getAllInChildren<BoxCollider>(Include::Inactive)) box->setTrigger(!solid);
    for (const auto& mesh : vehicle.getAllInChildren<MeshCollider>(Include::Inactive)) mesh->setTrigger(!solid);
}

} // namespace

void RoadDriver::ConfiguraColisaoNoStart(bool solid) {
    makeSolid(object(), solid);
    for (const Ref<Object>& trailer : trailers) {
        if (trailer) makeSolid(*trailer, solid);
    }
}

// Can be called again during a crash: the two checks before the timer keep a second touch from
// drawing another delay for the lamps.
void RoadDriver::ColidiuPraValer(bool physical) {
    crashAlreadyConfigured = physical;
    if (corpoRigido) corpoRigido->setKinematic(!physical);
    setActive(wheelCollidersColisao, physical);
    if (physical && !ligarPiscaPqBateu && !hasTimer("LigaPiscaAgora"))
        startTimer("LigaPiscaAgora", Random::range(1.0f, 10.0f), [this] { ligarPiscaPqBateu = true; });
}

// The other vehicle gets hasCrashed as well, so it can spread the crash to whatever it touches
// next. The flag tested here is this vehicle's own aplicarColisao.
void RoadDriver::HandleAICarCollision(Collider& other) {
    const Ref<RoadDriver> driver = other.object().get<NovoAI_SegueWaypoint>();
    if (!aplicarColisao || !driver) return;
    driver->hasCrashed = true;
    driver->ColidiuPraValer(true);
}

void RoadDriver::onContactEnter(const Contact& contact) {
    if (!aplicarColisao || acabouDeSpawnar || !contact.other) return;
    if (hasCrashed && isTrafficVehicle(contact.other->object())) {
        HandleAICarCollision(*contact.other);
    } else if (isPlayerVehicle(contact.other->object())) {
        // Must be read before ColidiuPraValer sets crashAlreadyConfigured. It limits the impulse
        // to the first blow: at a relative 5 m/s that is 5 * 700 = 3500 kg m/s.
        const bool wasDriving = !crashAlreadyConfigured;
        hasCrashed = true;
        ColidiuPraValer(true);
        // The blow landed while it was still kinematic, and would be lost.
        if (wasDriving && corpoRigido)
            corpoRigido->addForce(contact.relativeVelocity * kKnockKilograms, ForceMode::Impulse);
        startRoutine(AplicaForcaColisao(contact));
    }
}

void RoadDriver::onTriggerEnter(Collider& other) {
    if (hasCrashed && !acabouDeSpawnar && isTrafficVehicle(other.object())) HandleAICarCollision(other);
}

void RoadDriver::onContactStay(const Contact& contact) {
    if (aplicarColisao && contact.other && isTrafficVehicle(contact.other->object())) noteOverlap(*contact.other);
}

// The player's overlap is noted before any return, so it counts whether or not crashes are
// enabled.
void RoadDriver::onTriggerStay(Collider& other) {
    if (isPlayerVehicle(other.object())) sincePlayerOverlap_ = 0;
    if (!isTrafficVehicle(other.object())) return;
    if (aplicarColisao)
        noteOverlap(other);
    else
        MataCarroAgora();
}

// A crashed vehicle draws the other into the crash, and a newly spawned one gives up its place.
// For the rest only the clock matters.
void RoadDriver::noteOverlap(Collider& other) {
    tahColidindoComOutro = true;
    sinceOverlap_ = 0;
    if (crashAlreadyConfigured)
        HandleAICarCollision(other);
    else if (acabouDeSpawnar)
        MataCarroAgora();
}

bool RoadDriver::isInPlayerBus() const { return sincePlayerOverlap_ < kPlayerOverlapHeld; }

void RoadDriver::timeOverlap() {
    sincePlayerOverlap_ += Time::delta();
    sinceOverlap_ += Time::delta();
    if (sinceOverlap_ > kOverlapForgottenAfter) tahColidindoComOutro = false;
    // The count runs on through gaps of up to three seconds. If the last touch comes after 28
    // seconds of overlap, the vehicle still goes at 30, since only two seconds have passed without
    // a touch.
    temporizadorColisorSobreposto = tahColidindoComOutro ? temporizadorColisorSobreposto + Time::delta() : 0;
    if (temporizadorColisorSobreposto >= kLongestOverlap) MataCarroAgora();
}

// Pushes the other body, not this one. The contact is taken by value because the routine resumes
// after its caller has returned, when a reference could dangle.
Routine RoadDriver::AplicaForcaColisao(Contact contact) {
    constexpr float kNewtonsPerSpeed = 100;
    co_await physicsStep();
    const auto body = contact.other ? contact.other->object().get<RigidBody>() : nullptr;
    if (!body) co_return;
    for (const ContactPoint& point : contact.points)
        body->addForceAt(point.normal * length(contact.relativeVelocity) * kNewtonsPerSpeed, point.point);
}

} // namespace vantor

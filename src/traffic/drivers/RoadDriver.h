#pragma once

#include "traffic/drivers/TrafficDriver.h"

namespace vantor {

class Light;
class QENAI_CarFrontalCollider;
class QenSomMotorManagerAI;

/// Drives a car, a lorry or a bus along the road nodes. It knows nothing of traffic rules: it stops for vehicles and
/// for blockers, which lights and junctions switch on and off. It switches its vehicle off when created, and drives
/// from the moment that someone gives it a `waypoint` and switches it on.
class RoadDriver : public TrafficDriver {
public:
    float distanceFromCarAheadDefault = 6;
    float distanceFromCarAheadPlayer = 7;
    float distanceFromCarAheadPlayerDefault = 7;
    std::vector<Ref<Object>> trailers;
    Ref<Object> wheelCollidersColisao; ///< Carries the vehicle after a crash.
    Vec3 posInicial{0, -10000, 0};     ///< Out of the way until its first trip.

    bool useNewSoundSystem = false;
    Ref<QenSomMotorManagerAI> somMngAI;
    Ref<AudioSource> ASsomFreioPisada;
    std::vector<AudioClipPtr> multiSomFreioPisada;

    bool hasCrashed = false;
    bool crashAlreadyConfigured = false; ///< Its body is in the hands of the physics.
    bool ligarPiscaPqBateu = false;
    bool acabouDeSpawnar = false;
    bool aplicarColisao = false;
    bool darPreferencia = false; ///< Lets the player's bus in when it signals.
    bool doExtraCheckAtFront = false;
    bool acabouDeTocarSomFreio = false;

    /// Hands the vehicle back to the pools.
    void MataCarroAgora();
    void Slow();
    void ResetaSpeed();
    void MakeTheCollision() { ColidiuPraValer(true); }
    /// A touch on one of its trailers counts as a touch on the vehicle.
    void trailerTouched(const Contact& contact) { onContactEnter(contact); }
    /// Whether it overlaps the player's bus, or did a moment ago: its rays start inside the bus then, and see past it,
    /// so it stands until the bus has gone.
    bool isInPlayerBus() const;
    /// Whether the player's bus is in its way within a few metres of its nose, where the rays miss a bus that reaches
    /// into the lane from beside: they start inside it, or pass just outside its edge. It stands then.
    bool playerBusJustAhead() const;

protected:
    void onCreate() override;
    void RodaFisicaRaycasts();
    void addRealHeadlight();

private:
    /// The sensing that is done in the frame, before the vehicle moves.
    virtual void senseInFrame() {}
    virtual bool slowsDownForBlockers() const = 0;

    void onEnable() override;
    void onFrame() override;
    void onDisable() override;
    void onDestroy() override;
    void leaveRoute() override { MataCarroAgora(); }
    void onNodeReached(VehicleNode& node) override;
    /// Beside the node on a bend, so that all of the vehicle keeps within its lane.
    Vec3 aimPoint() override;
    /// To the right of the node: out from the bend, so that the trailers do not cut across the inside of it.
    float shiftForTrailers(float bend);
    /// To the right of the node: in towards the bend, which a long body's nose and tail swing out from.
    float shiftForBody(float bend, Vec3 at, const Ref<Object>& next);
    void addFrontSensor();
    void followRoute();
    void playEngine();
    Routine TocaSomFreio();

    bool noseIsTouching() const;
    /// The cosine of the angle between its heading and the way to that object.
    float aheadness(const Object& other) const;
    /// Whether the ray to that side halted the car.
    bool checkCorner(float sideways);
    /// Whether what the middle ray met is near enough for the brake lamps.
    bool judgeObstacle(const RayHit& hit);
    void setBrakeLamp(bool lit);

    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onContactEnter(const Contact& contact) override;
    void onContactStay(const Contact& contact) override;
    void ConfiguraColisaoNoStart(bool solid);
    void ColidiuPraValer(bool physical);
    void HandleAICarCollision(Collider& other);
    Routine AplicaForcaColisao(Contact contact);
    void noteOverlap(Collider& other);
    void timeOverlap();

    Ref<Object> objColisorFrontal;
    Ref<QENAI_CarFrontalCollider> scriptColisorFrontal;
    Ref<Light> luzFarolReal;
    std::vector<Vec3> trailerOffsets_;
    float trailerReach_ = 0; ///< From its middle to the farthest trailer's axles.
    Ref<Object> wideFor_;    ///< The node that `wideOffset_` was worked out for.
    Vec3 wideOffset_{};
    float lastBend_ = 0;  ///< The curvature at the node before, which the trailers are still going round.
    float bodyReach_ = 0; ///< From its middle to the farther end of a long rigid body; 0 for a short one.
    float halfWidth_ = 0;
    std::vector<std::pair<Vec3, float>> recentBends_; ///< The nodes aimed for, and the curvature there.
    float lastShift_ = 0;
    Vec3 lastShiftAt_{};
    bool tahColidindoComOutro = false;
    float temporizadorColisorSobreposto = 0;
    float sinceOverlap_ = 0;
    static constexpr float kNeverOverlapped = 1000;
    float sincePlayerOverlap_ = kNeverOverlapped;
};

} // namespace vantor

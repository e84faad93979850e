/*
 * Runs a modular vehicle: it keeps the attached behaviours, passes data between the bus and the
 * working parts, and orders each physics step. A step measures the wheels, settles the engine with
 * the torque they took since the last step, publishes the state and calls the behaviours. Then it
 * shifts, steers, brakes and couples the engine to the wheels anew. A follower gets the inputs and
 * settings at the end of its leader's step and steps with the same dt.
 */
#include "platform/vehicle/modular/ModularVehicle.h"

#include "platform/scene/Faults.h"
#include "platform/scene/Time.h"
#include "platform/vehicle/Quantities.h"
#include "platform/vehicle/modular/VehicleBehaviour.h"

namespace vantor {
namespace {

constexpr float kCenterOfMassTolerance = 0.005f; // m; less is rounding.

float finalDrive(const DifferentialSettings& differential) { return bounded(std::abs(differential.gearRatio), 0, 100); }

} // namespace

ModularVehicle::ModularVehicle() { data.set(Channel::Input, InputData::AutomaticGear, int(GearMode::Neutral)); }

void ModularVehicle::startEngine() {
    powertrain_.engine.startAtIdle(engine);
    // Makes the next step skip settle(), which would replace the idle speed with one worked out
    // before this start.
    lastDt_ = 0;
    if (follower) follower->startEngine();
}

void ModularVehicle::onEnable() {
    for (const auto& behaviour : object().getAll<VehicleBehaviour>())
        if (behaviour->running()) attach(*behaviour);
}

void ModularVehicle::onDisable() {
    // Walks a copy, so that OnDisableVehicle() may change the list without breaking the loop.
    for (const auto& behaviour : std::vector(behaviours_))
        if (behaviour) detach(*behaviour);
    driven_ = {};
    // The same empty coupling that couple() returns when not in gear.
    driveAxles({});
}

void ModularVehicle::attach(VehicleBehaviour& behaviour) {
    // Attaching twice does nothing, so OnEnableVehicle() is not repeated.
    if (std::ranges::count(behaviours_, Ref<VehicleBehaviour>(behaviour)) > 0) return;
    behaviours_.emplace_back(behaviour);
    behaviour.vehicle = this;
    behaviour.OnEnableVehicle();
}

void ModularVehicle::detach(VehicleBehaviour& behaviour) {
    const auto found = std::ranges::find(behaviours_, Ref<VehicleBehaviour>(behaviour));
    if (found == behaviours_.end()) return;
    *found = nullptr; // The list may be in use.
    behaviour.OnDisableVehicle();
}

void ModularVehicle::callBehaviours(void (VehicleBehaviour::*step)()) {
    std::erase_if(behaviours_, [](const auto& behaviour) { return !behaviour; });
    // Goes by index and reads the size anew, because a behaviour may attach another and make the
    // list reallocate; the newcomer is then called in the same pass.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        VehicleBehaviour* behaviour = behaviours_[i].get();
        if (!behaviour || behaviour->destroyed()) continue;
        Faults::contain(typeid(*behaviour), "vehicle step", [&] { (behaviour->*step)(); });
    }
}

void ModularVehicle::onFrame() { callBehaviours(&VehicleBehaviour::UpdateVehicle); }

void ModularVehicle::onPhysicsStep() {
    // With a running leader the step comes through follow() instead, and must not happen twice.
    if (!leader_ || !leader_->running()) step(Time::delta());
}

void ModularVehicle::follow(ModularVehicle& leader, float dt) {
    leader_ = leader;
    data[Channel::Input] = leader.data[Channel::Input];
    data[Channel::Settings] = leader.data[Channel::Settings];
    clutch = leader.clutch;
    gearbox = leader.gearbox;
    steeringAid = leader.steeringAid;
    antiLock = leader.antiLock;
    tractionControl = leader.tractionControl;
    stabilityControl = leader.stabilityControl;
    antiSpin = leader.antiSpin;
    // The leader has already moved the lever for these requests.
    if (gearbox.type == GearboxType::Manual) shiftCount_ = leader.shiftCount_;
    step(dt);
}

void ModularVehicle::step(float dt) {
    if (!body_) body_ = object().getInParents<RigidBody>();
    if (!body_) return;
    driven_ = measureDrivenWheels();
    speed_ = measureSpeed();
    // The torque measured now was passed under the previous coupling, hence the previous dt.
    if (lastDt_ > 0) powertrain_.settle(driven_.torque, lastDt_);
    lastDt_ = dt;
    // Comes before the behaviours, so that they read this step's speed and revs; the gear is still
    // the one the last step left.
    publish();

    callBehaviours(&VehicleBehaviour::FixedUpdateVehicle);
    updateBody();
    // Has to precede the throttle and the coupling below, which use the gearbox's new ratio,
    // engagement and throttle share.
    shiftGears(dt);

    StabilityCorrection correction;
    if (const auto steeredYawRate = steerAxles()) {
        const float yawRate = dot(body_->angularVelocity(), object().up());
        correction = stabilityCorrection(stabilityControl, speed_, yawRate, *steeredYawRate);
    }
    brakes_.update(data.analogue(InputData::Brake), dt);
    brakeAxles(correction);

    const float throttle = clamp01(data.analogue(InputData::Throttle)) * gearbox_.throttleShare() *
                           correction.throttleShare * tractionThrottleShare(tractionControl, driven_.spin);
    const auto key = KeyPosition(std::clamp(data.get(Channel::Input, InputData::Key), -1, 1));
    powertrain_.engine.control(engine, key, throttle, dt);

    const bool freed = data.get(Channel::Settings, SettingsData::DrivelineLock) == SettingsData::kDrivelineFree;
    // A pedal of 1 makes the engagement 0, so the engine turns freely when the driveline is parted
    // or no wheel is driven.
    const float pedal = freed || driven_.count == 0 ? 1 : clamp01(data.analogue(InputData::Clutch));
    const float ratio = gearbox_.ratio() * finalDrive(differential);
    driveAxles(powertrain_.couple(clutch, ratio, gearbox_.engagement() * (1 - pedal), driven_.speed, dt));

    // Last, so that the follower copies the lever and the shift count as this step left them.
    if (follower && follower->running()) follower->follow(*this, dt);
}

void ModularVehicle::updateBody() {
    if (centerOfMass) {
        Object& owner = body_->object();
        const bool isChild = centerOfMass->parent().get() == &owner;
        const Vec3 wanted = isChild ? centerOfMass->localPosition() : owner.toLocalPoint(centerOfMass->position());
        if (distance(wanted, body_->centerOfMass()) > kCenterOfMassTolerance) body_->setCenterOfMass(wanted);
    }
    const Vec3 velocity = body_->velocity();
    // Speed times velocity makes the drag grow with the square of the speed: airDrag 3 at 20 m/s
    // gives 1200 N against the motion.
    body_->addForce(-bounded(airDrag, 0, 100) * length(velocity) * velocity);
}

void ModularVehicle::shiftGears(float dt) {
    DataBus::Items& input = data[Channel::Input];
    const int topGear = int(gearbox.forwardRatios.size());
    // A count that went from 4 to 6 asks for two upshifts. The difference is taken in long long,
    // so that distant counts cannot overflow, and is clamped before it is narrowed.
    const int shifts = int(std::clamp<long long>(0LL + input[InputData::GearShift] - shiftCount_, -topGear, topGear));
    shiftCount_ = input[InputData::GearShift];
    int& lever = input[InputData::ManualGear];
    if (shifts != 0 && gearbox.type == GearboxType::Manual) {
        // The inner clamp brings a stray lever into range first: with six gears, 9 and one
        // downshift give 5, not 6.
        lever = std::clamp(std::clamp(lever, -1, topGear) + shifts, -1, topGear);
    }
    gearbox_.update(gearbox,
                    {.lever = lever,
                     .mode = GearMode(input[InputData::AutomaticGear]),
                     .shifts = shifts,
                     .outputRpm = driven_.roadSpeed * finalDrive(differential) / kRadiansPerRpm,
                     .speed = speed_,
                     .engineTopRpm = powertrain_.engine.topRpm()},
                    dt);
}

void ModularVehicle::publish() {
    const CombustionEngine& motor = powertrain_.engine;
    DataBus::Items& state = data[Channel::Vehicle];
    state[VehicleData::Speed] = truncateToInt(speed_ * DataBus::kStateScale);
    state[VehicleData::EngineRpm] = truncateToInt(motor.rpm() * DataBus::kStateScale);
    state[VehicleData::EngineWorking] = motor.running() ? 1 : 0;
    state[VehicleData::EngineLoad] = truncateToInt(motor.load() * DataBus::kStateScale);
    state[VehicleData::GearboxGear] = gearbox_.gear();
}

} // namespace vantor

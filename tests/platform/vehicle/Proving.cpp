/*
 * Drives one test vehicle through a single set of pedals, whichever of the two rig packages it was
 * built from. The constructor fills either the modular or the classic rig, and set() writes to
 * whichever is there. The manoeuvres all advance the shared engine through runUntil(), which steps
 * it until a condition holds or time runs out. Speed is read from the front section's body, so
 * both packages are measured alike.
 */
#include "Proving.h"

#include "platform/vehicle/Quantities.h"

namespace vantor {

Proving::Proving(Engine& engine, RigShape shape, float physicsStep, Package package)
    : ground(addGround(8000)), layout(makeTestRig(shape)), engine_(engine),
      trace_(__FILE__, __LINE__,
             fmt::format("{} {} at {} s", package == Package::Modular ? "modular" : "classic", nameOf(shape),
                         physicsStep)) {
    Time::setPhysicsStep(physicsStep);
    // The other rig stays empty, and front(), input(), state() and rpm() need the modular one.
    if (package == Package::Classic) {
        classic = addClassicRig(layout);
    } else {
        modular = addModularRig(layout);
        front().startEngine();
    }
}

Proving::~Proving() {
    bus().destroyNow();
    ground->object().destroyNow();
}

void Proving::set(const Controls& controls) {
    for (const auto& vehicle : classic.controllers) {
        vehicle->throttleInput = controls.throttle;
        vehicle->brakeInput = controls.brake;
        vehicle->steerInput = controls.steer;
        vehicle->handbrakeInput = controls.handbrake;
    }
    if (modular.controllers.empty()) return;
    DataBus& data = front().data;
    // The pedal carries only the amount; the sign goes into the gear below.
    data.setAnalogue(InputData::Throttle, std::abs(controls.throttle));
    data.setAnalogue(InputData::Brake, controls.brake);
    data.setAnalogue(InputData::Steer, controls.steer);
    data.setAnalogue(InputData::Handbrake, controls.handbrake);
    // With no throttle the gear stays as it was, so coasting and braking keep the last direction.
    if (controls.throttle == 0) return;
    input()[InputData::AutomaticGear] = int(controls.throttle > 0 ? GearMode::Drive : GearMode::Reverse);
}

float Proving::runUntil(const std::function<bool()>& done, float limit) {
    const double start = Time::preciseNow();
    while (Time::preciseNow() - start < limit) {
        // The step comes before the test, so a condition that already holds still costs one step.
        engine_.step();
        if (done()) return float(Time::preciseNow() - start);
    }
    return limit;
}

void Proving::cruise(float targetKmh, float steer, float seconds, const std::function<void()>& watch) {
    const auto drive = [&] {
        // Positive when too slow, in either direction. With a target of 50, 48 km/h gives throttle
        // 0.6, and 52 gives brake 0.05.
        const float lack = (targetKmh - kmh()) * sign(targetKmh);
        set({.throttle = clamp01(0.3f * lack) * sign(targetKmh),
             .brake = clamp01(-0.05f * (lack + 1)),
             .steer = steer});
        if (watch) watch();
        return false;
    };
    runUntil(drive, seconds);
}

float Proving::accelerateTo(float targetKmh, float limit) {
    set({.throttle = 1});
    return runUntil([&] { return kmh() >= targetKmh; }, limit);
}

float Proving::brakeToRest() {
    const Vec3 start = bus().position();
    set({.brake = 1});
    runUntil([&] { return kmh() < 0.1f; }, 60);
    return distance(start, bus().position());
}

void Proving::tilt(float grade, float sidewaysGrade) {
    const Vec3 euler = Vec3(-std::atan(grade), 0, std::atan(sidewaysGrade)) * kRadToDeg;
    ground->object().setEuler(euler);
    bus().setEuler(euler);
}

void Proving::addLoad(float share) {
    // Counts from the layout's mass, so a second call replaces the first load.
    for (const SectionLayout& section : layout.sections)
        section.object->get<RigidBody>()->setMass(section.mass * (1 + share));
}

float Proving::kmh() const { return dot(body().velocity(), bus().forward()) * kKmhPerMetreASecond; }

float Proving::articulation() const {
    float widest = 0;
    for (std::size_t i = 1; i < layout.sections.size(); ++i)
        widest = std::max(widest,
                          angleBetween(layout.sections[i - 1].object->forward(), layout.sections[i].object->forward()));
    return widest;
}

} // namespace vantor

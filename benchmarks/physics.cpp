/*
 * Times engine steps under two physics loads: a single bus circling on a hillside, in two rig
 * shapes, and many kinematic movers that cast rays among a grid of triggers. Both set the physics
 * step to the frame time and build their scene before the timed loop.
 */
#include "platform/physics/Physics.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Time.h"
#include "platform/vehicle/rig/RigBuilder.h"
#include "support/Ground.h"
#include "support/TestRigs.h"

#include <benchmark/benchmark.h>

namespace vantor {
namespace {

constexpr float kFrameTime = 1 / 60.0f; // So that each frame holds one step.
constexpr int kLapSteps = 4000;         // Any longer and the bus would drift off its hillside.

void busDrivingInACircle(benchmark::State& state, RigShape shape) {
    Engine engine({});
    Time::setPhysicsStep(kFrameTime);
    // On a hillside, so that the ground's triangles come within the bounds of the body.
    const Vec3 slope{-4, 0, 0};
    addGround(600, {}, 300).object().setEuler(slope);
    ModularVehicle& bus = *addModularRig(makeTestRig(shape)).controllers.front();
    // The same tilt as the ground, so that the bus starts with its wheels parallel to the slope.
    bus.object().setEuler(slope);
    bus.startEngine();
    bus.data.set(Channel::Input, InputData::AutomaticGear, int(GearMode::Drive));
    // The inputs are set once and held, so throttle and full steering keep the bus circling for
    // the whole run.
    bus.data.setAnalogue(InputData::Throttle, 0.6f);
    bus.data.setAnalogue(InputData::Steer, 1);
    for (auto _ : state) engine.step();
}
BENCHMARK_CAPTURE(busDrivingInACircle, city, RigShape::CityBus)->Iterations(kLapSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(busDrivingInACircle, biArticulated, RigShape::BiArticulated)
    ->Iterations(kLapSteps)
    ->Unit(benchmark::kMicrosecond);

/// Goes round a circle, looking ahead and down as a driver of the traffic does.
class Roamer : public Component {
public:
    float speed = 0;
    int rays = 0;

private:
    void onFrame() override {
        // It turns as many degrees a second as it moves units, so the circle's radius is 180 / pi,
        // about 57, at any speed. At speed 12 a round takes 30 seconds.
        object().rotate({0, speed * Time::delta(), 0});
        object().translate(kForward * speed * Time::delta());
        for (int i = 0; i < rays; ++i) {
            // The first ray points down and the others ahead, so a person's single ray only looks
            // down. The start, 2.5 in front, is clear of the car's own box, which reaches 2.2.
            const Ray ray{object().toWorldPoint({0, 1, 2.5f}), i == 0 ? -kUp : object().forward()};
            // Keeps the compiler from dropping a ray whose result is not used.
            benchmark::DoNotOptimize(Physics::raycast(ray, 20));
        }
    }
};

void trafficAmongTriggers(benchmark::State& state) {
    constexpr int kCars = 100;
    constexpr int kPeople = 60;
    constexpr int kTriggersASide = 70;
    Engine engine({});
    Time::setPhysicsStep(kFrameTime);
    addGround();
    for (int i = 0; i < kTriggersASide * kTriggersASide; ++i) {
        Object& zone = Object::create("zone");
        // The remainder gives the column and the quotient the row: zone 71 stands at (10, 0, 10).
        // The 4,900 zones reach 690 on both axes.
        zone.setPosition(Vec3(i % kTriggersASide, 0, i / kTriggersASide) * 10.0f);
        addBoxTrigger(zone, Vec3(3));
    }
    for (int i = 0; i < kCars + kPeople; ++i) {
        Object& mover = Object::create("mover");
        // Thirteen to a row and 40 apart, from 80 to 560, so the movers start inside the grid of
        // triggers.
        mover.setPosition(Vec3(2 + i % 13, 0, 2 + i / 13) * 40.0f);
        mover.add<RigidBody>().setKinematic(true);
        auto& roamer = mover.add<Roamer>();
        const bool car = i < kCars;
        roamer.speed = car ? 12 : 1.4f;
        roamer.rays = car ? 3 : 1;
        if (car) {
            addBox(mover, {1.8f, 1.4f, 4.4f}, {0, 0.9f, 0});
            addBoxTrigger(mover.addChild("sensor", {0, 1, 6}), {2, 1, 7});
        } else {
            mover.add<CapsuleCollider>().setCenter({0, 1, 0});
        }
    }
    // Lets the first contacts and trigger entries happen before the clock starts.
    engine.advance(1);
    for (auto _ : state) engine.step();
}
BENCHMARK(trafficAmongTriggers)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vantor

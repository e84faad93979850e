/*
 * Checks the parts that sit around the vehicle: behaviours called with the physics step, device
 * and standard input, wheel visuals, engine sound, telemetry, pausing, contact reports and bare
 * wheel colliders. The tests put a component on a Proving rig or a plain cart, let time run, and
 * compare the result with figures worked out from the motion itself.
 */
#include "Proving.h"

#include "platform/input/Input.h"
#include "platform/vehicle/classic/RigidBodyPause.h"
#include "platform/vehicle/modular/ModularAudio.h"
#include "platform/vehicle/modular/ModularDeviceInput.h"
#include "platform/vehicle/modular/ModularTelemetry.h"

namespace vantor {
namespace {

using VehicleComponents = EngineTest;

struct CountingBehaviour : VehicleBehaviour {
    int enables = 0;
    int calls = 0;
    void OnEnableVehicle() override { ++enables; }
    void FixedUpdateVehicle() override { ++calls; }
};

TEST_F(VehicleComponents, ABehaviourIsCalledOncePerStepOnlyWhileEnabled) {
    Proving p(engine, RigShape::Pusher, 0.02f);
    auto& behaviour = p.modular.driven->object().add<CountingBehaviour>();
    // One second at a step of 0.02 gives 50 calls. The second that follows with the behaviour
    // disabled must add none.
    p.run(1);
    behaviour.setEnabled(false);
    p.run(1);
    EXPECT_NEAR(behaviour.calls, 50, 1);
    behaviour.setEnabled(true);
    // Adding the component enabled it the first time, and switching it back on is the second.
    EXPECT_EQ(behaviour.enables, 2);
    EXPECT_FALSE(p.bus().add<ModularDeviceInput>().enabled()) << "no wheel is plugged in";
}

TEST_F(VehicleComponents, TheStandardInputSelectsDriveAndAHolderShowsSpinSteerAndTravel) {
    Proving p(engine, RigShape::CityBus, 0.02f);
    p.bus().add<ModularStandardInput>();
    Object& holder = p.bus().addChild("holder");
    p.modular.leftWheels[0]->visual = holder;
    Input::Feed::action("Manual Gear Up", true);
    Input::Feed::axis("Vertical", 0.5f);
    Input::Feed::axis("Horizontal", 0.5f);
    p.run(4);
    // The holder follows the wheel's centre, which rides one radius, 0.5 m, above the ground.
    EXPECT_NEAR(holder.position().y, 0.5f, 0.01f);
    EXPECT_NEAR(signedAngle(p.bus().right(), holder.right(), kUp), p.modular.leftWheels[0]->steerAngle, 0.1f);
    // Taken just before the frame, so the angle from it to the new direction is the spin of that
    // one frame.
    const Vec3 mark = holder.up();
    frames(1);
    // Speed in m/s divided by the radius of 0.5 gives radians per second, and a sixtieth of that
    // in degrees is one frame's turn. At 5 km/h this is 1.39 m/s, 2.78 rad/s and about 2.7
    // degrees.
    EXPECT_NEAR(signedAngle(mark, holder.up(), holder.right()), p.kmh() / 3.6f / 0.5f * kRadToDeg / 60, 1);
    EXPECT_GT(p.kmh(), 5);
}

TEST_F(VehicleComponents, TheEngineLoopsAndTheTelemetryFollowTheRevs) {
    Proving p(engine, RigShape::CityBus, 0.02f);
    p.bus().add<ModularTelemetry>().logInterval = 1;
    auto& audio = p.bus().add<ModularAudio>();
    // Gives every loop a source of its own, so that the volumes can be read apart from each other.
    for (auto& source : audio.engineSources) source = p.bus().add<AudioSource>();
    const auto volume = [&](ModularAudio::Loop loop) { return audio.engineSources[loop]->volume; };
    p.run(1.5f);
    EXPECT_TRUE(log.has("0.0 km/h, gear 0, 650 rpm"));
    EXPECT_GT(volume(ModularAudio::Idle), 0.5f);
    EXPECT_EQ(volume(ModularAudio::High) + volume(ModularAudio::Starter), 0);
    p.accelerateTo(80);
    EXPECT_GT(volume(ModularAudio::High), 0.5f);
    EXPECT_EQ(volume(ModularAudio::Idle), 0);
    // Braking to rest brings the revs back to idle, which would raise the idle loop again if the
    // sources were still in use.
    audio.disableEngineSources();
    p.brakeToRest();
    EXPECT_EQ(volume(ModularAudio::Idle), 0);
}

TEST_F(VehicleComponents, AClassicBodyPausesAndReportsAnImpactThenItsScraping) {
    Proving p(engine, RigShape::CityBus, 0.0334f, Package::Classic);
    ClassicVehicle& vehicle = *p.classic.controllers[0];
    std::vector<BodyTouch> impacts;
    vehicle.processContacts = true;
    vehicle.onImpact.push_back([&](const BodyTouch& touch) { impacts.push_back(touch); });
    // Centred at x = 3.5 and 1 m wide, the wall has its near face at x = 3. It runs along the
    // whole way, so driving straight must pass it without a touch.
    addBox(p.ground->object().addChild("wall", {3.5f, 1, 0}), {1, 4, 900});
    p.accelerateTo(40);
    EXPECT_TRUE(impacts.empty());

    auto& pause = p.bus().add<RigidBodyPause>();
    pause.setPaused(true);
    const Vec3 held = p.bus().position();
    p.run(1);
    // Compared exactly: a paused body may not move at all, and it has to regain its 40 km/h when
    // released.
    EXPECT_EQ(p.bus().position(), held);
    pause.setPaused(false);
    EXPECT_NEAR(p.kmh(), 40, 0.5f);

    // Steers to the right into the wall and keeps going, so an impact comes first and the scraping
    // after it.
    p.cruise(40, 0.3f, 4);
    ASSERT_FALSE(impacts.empty());
    EXPECT_GT(impacts[0].position.x, 1);
    EXPECT_GT(length(impacts[0].velocity), 0.5f);
    EXPECT_LT(vehicle.drag().velocity.z, -3);
}

TEST_F(VehicleComponents, PlainWheelsRestAtTheirTargetAndKeepTheirTorque) {
    addGround();
    for (const float step : kPhysicsSteps) {
        Time::setPhysicsStep(step);
        Object& cart = Object::create("cart");
        cart.setPosition({0, 1, 0});
        addBox(cart, {2, 0.5f, 5});
        auto& body = cart.add<RigidBody>();
        body.setMass(3500);
        body.setCenterOfMass({0, -0.3f, -0.3f});
        for (const Vec3& place : {Vec3(-1, 0, 2), Vec3(1, 0, 2), Vec3(-1, 0, -2), Vec3(1, 0, -2)})
            cart.addChild("wheel", place).add<WheelCollider>();
        const auto wheels = cart.getAllInChildren<WheelCollider>();
        engine.advance(4);
        for (const auto& wheel : wheels) {
            // The contact lies 0.65 below the wheel's object while the centre stands 0.5 above the
            // ground, so at rest the wheel hangs 0.15 below its object.
            EXPECT_NEAR(wheel->object().toLocalPoint(wheel->state().point).y, -0.65f, 0.005f);
            EXPECT_NEAR(wheel->worldPose().position.y, 0.5f, 0.005f);
            wheel->motorTorque = 500;
        }
        engine.advance(5);
        // Four torques of 500 at a radius of 0.5 push with 4000. Less 275, over a mass of 3540 and
        // for five seconds, that makes about 5.26 m/s.
        EXPECT_NEAR(body.velocity().z, 5 * (4000 - 275) / 3540.0f, 0.1f);
        for (const auto& wheel : wheels) wheel->brakeTorque = 2500;
        engine.advance(4);
        EXPECT_LT(length(body.velocity()), 0.005f);
        // Removed at once, because the next step size puts its cart in the same place on the same
        // ground.
        cart.destroyNow();
    }
}

} // namespace
} // namespace vantor

/*
 * Drives a city bus on a test rig over flat ground and checks which clips its sound component
 * plays. Nothing listens to the mix: the tests step the world and gather the names of the audio
 * sources that play above a small volume. The inputs come from two sides, the vehicle's pedals and
 * body, and the flags of an inactive bus controller. A test that leaves `motorLigado` unset
 * expects no engine clip, so its exact sets hold only tyre, bump and wind names.
 */
#include "bus/QENControlesBus.h"
#include "content/sounds/BusSoundSet.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Find.h"
#include "platform/vehicle/rig/RigBuilder.h"
#include "sound/VehicleAudioQen.h"
#include "support/EngineTest.h"
#include "support/Ground.h"
#include "support/TestRigs.h"

#include <set>

namespace vantor {
namespace {

using Sounds = std::set<std::string>;

TEST(SimulatedEngine, SawsUpThroughTheGears) {
    VehicleAudioQen::Engine engine;
    // The first three rows fit 600 + 16 times the wheel speed, sign dropped: 270 gives 4920. At
    // 280 the next gear takes over and the revs fall to 2580.
    for (const auto& [wheelsRpm, gear, rpm] : {std::tuple{0.5f, 0, 608.0f},
                                               {-10, -1, 760},
                                               {270, 1, 4920},
                                               {280, 2, 2580},
                                               {600, 4, 2700},
                                               {1000, 5, 6000}}) {
        const auto choice = VehicleAudioQen::chooseGear(engine, wheelsRpm);
        EXPECT_EQ(choice.gear, gear) << wheelsRpm;
        EXPECT_FLOAT_EQ(choice.rpm, rpm) << wheelsRpm;
    }
    // With the two thresholds equal, 600 wheel rpm, which gave gear 4 above, must stay in gear 1.
    engine.gearDownRpm = engine.gearUpRpm;
    EXPECT_EQ(VehicleAudioQen::chooseGear(engine, 600).gear, 1);
}

/// A city bus on the classic rig, on a wide paved plain.
class VehicleAudioTest : public EngineTest {
protected:
    VehicleAudioTest() {
        buildWhole([this] {
            ground = addGround();
            const RigLayout layout = makeTestRig(RigShape::CityBus);
            Object& root = *layout.sections.front().object;
            vehicle = addClassicRig(layout).controllers.front();
            audio = root.add<VehicleAudioQen>();
            fitClassicRigSounds(*audio, {});
            // Switched off, the controller only holds the flags that the sound reads.
            Object& controller = root.addChild("Controller");
            controller.setActive(false);
            audio->scriptQenControlesBus = controller.add<QENControlesBus>();
        });
        engine.advance(3);
    }

    /// The names of the clips that can be heard at some time in the next seconds.
    Sounds heardWithin(float seconds) {
        Sounds heard;
        for (int frame = 0; frame < roundToInt(seconds * 60); ++frame) {
            frames(1);
            // The sources are looked up anew each frame, because an impact makes its own while the
            // bus drives. Being heard in a single frame is enough for a clip to enter the set.
            for (const auto& source : findComponents<AudioSource>())
                if (source->isPlaying() && source->volume > 0.02f) heard.insert(source->clip->name);
        }
        return heard;
    }

    void rollAt(float speed) {
        vehicle->throttleInput = 1;
        // Gives up after 3600 frames, a minute, if the speed is not reached. The bus is left
        // rolling with the throttle closed.
        for (int frame = 0; frame < 3600 && vehicle->speed() < speed; ++frame) frames(1);
        vehicle->throttleInput = 0;
    }

    BoxCollider& addObstacle(Vec3 size, Vec3 place) {
        // `place` counts forward from where the bus is now, but sideways and up from the world's
        // origin.
        return addBox(Object::create("Obstacle"), size, place + kForward * vehicle->object().position().z);
    }

    Ref<Collider> ground;
    Ref<ClassicVehicle> vehicle;
    Ref<VehicleAudioQen> audio;
};

TEST_F(VehicleAudioTest, OrdinaryDrivingMakesOnlyEngineAndWindNoise) {
    EXPECT_EQ(heardWithin(1), Sounds{});
    audio->scriptQenControlesBus->motorLigado = true;
    EXPECT_EQ(heardWithin(1), Sounds{"whole"});
    EXPECT_NEAR(audio->simulatedEngineRpm(), 650, 10);

    vehicle->throttleInput = 1;
    EXPECT_EQ(heardWithin(25), (Sounds{"whole", "turbo", "low_gear", "wind"}));
    EXPECT_GE(audio->simulatedGear(), 4);

    vehicle->throttleInput = 0;
    // The turbo needs this second to fade: the exact set below has no room for it.
    engine.advance(1);
    vehicle->brakeInput = 0.7f;
    vehicle->steerInput = 0.05f;
    EXPECT_EQ(heardWithin(3), (Sounds{"whole", "retarder", "low_gear", "wind"}));
}

TEST_F(VehicleAudioTest, TyresSkidOnTheRoadAndCrunchOffIt) {
    rollAt(12);
    ground->setSurface({.groundType = 1});
    EXPECT_EQ(heardWithin(0.5f), (Sounds{"offroad", "wind"}));
    ground->setSurface({});
    engine.advance(1);
    vehicle->handbrakeInput = 1;
    // Equal speed ahead and sideways sends the bus off at 45 degrees to its heading, so the tyres
    // must slide.
    vehicle->body()->setVelocity({8, 0, 8});
    EXPECT_TRUE(heardWithin(0.5f).contains("skid"));
}

TEST_F(VehicleAudioTest, AKerbBumpsAndRattles) {
    rollAt(8);
    audio->scriptQenControlesBus->contadorBarulheiraBump = 0;
    addObstacle({10, 0.2f, 1}, {0, 0, 9});
    EXPECT_EQ(heardWithin(2), (Sounds{"bump", "wind"}));
    EXPECT_GT(audio->scriptQenControlesBus->contadorBarulheiraBump, 1);
}

TEST_F(VehicleAudioTest, AnImpactSoundsOnceHoweverOftenTheSoundWasSwitched) {
    // Ends switched on. A collision handler added at each switch and not taken off again would
    // make more than one source below.
    for (const bool enabled : {false, true, false, true}) audio->setEnabled(enabled);
    for (const auto& [groundType, clip] : {std::pair{0, "hard_impact"}, {1, "soft_impact"}}) {
        rollAt(2.5f);
        BoxCollider& wall = addObstacle({10, 6, 1}, {0, 3, 7});
        wall.setSurface({.groundType = groundType});
        EXPECT_TRUE(heardWithin(0.5f).contains(clip));
        const auto sources = findComponents<AudioSource>();
        EXPECT_EQ(std::ranges::count(sources, clip, [](const auto& source) { return source->clip->name; }), 1);
        wall.object().destroyNow();
        // The first one-shot must be gone before the next round, which counts the sources anew.
        engine.advance(3);
        EXPECT_FALSE(findObject("One shot audio"));
    }
}

TEST_F(VehicleAudioTest, ScrapingAlongAWallDrags) {
    addObstacle({1, 6, 400}, {1.9f, 3, 0});
    rollAt(6);
    vehicle->throttleInput = 1;
    vehicle->steerInput = 0.15f;
    const Sounds heard = heardWithin(6);
    EXPECT_TRUE(heard.contains("hard_drag") && heard.contains("scratch"));
    EXPECT_FALSE(heard.contains("soft_drag"));
}

} // namespace
} // namespace vantor

/*
 * Drives whole vehicles through road trials and compares stopping distance, turning circle, roll,
 * speed and stability with fixed bands. Handling repeats the trials for several shapes and for
 * both vehicle packages, and its helpers run each one at every physics step, so that a result
 * which depends on the step is noticed. Articulated reuses those helpers for jointed rigs, while
 * the mishap tests add walls, cracks, teleports and shifts of the origin. Proving supplies the
 * vehicle, its ground and the controls throughout.
 */
#include "Proving.h"

#include "platform/scene/Scenes.h"

namespace vantor {
namespace {

using Case = std::tuple<RigShape, Package>;

// The suffix keeps the two packages of one shape apart, as GoogleTest needs a different name for
// each case of a suite.
std::string caseName(const testing::TestParamInfo<Case>& info) {
    return nameOf(std::get<0>(info.param)) + std::string(std::get<1>(info.param) == Package::Modular ? "" : "Classic");
}

class Handling : public EngineTest, public testing::WithParamInterface<Case> {
protected:
    RigShape shape() const { return std::get<0>(GetParam()); }
    Package package() const { return std::get<1>(GetParam()); }

    // Builds a new vehicle for each step size, so a trial must not rely on anything from the one
    // before. Objects that a trial creates outside the rig are its own to remove.
    void atBothSteps(const std::function<void(Proving&)>& trial) {
        for (const float step : kPhysicsSteps) {
            Proving proving(engine, shape(), step, package());
            trial(proving);
        }
    }

    void expectAtBothSteps(float low, float high, const std::function<float(Proving&)>& measure) {
        std::vector<float> results;
        atBothSteps([&](Proving& p) {
            results.push_back(measure(p));
            EXPECT_GE(results.back(), low);
            EXPECT_LE(results.back(), high);
        });
        // Both results may lie in the band and still differ too much. Here the second must come
        // within 5 percent of the first: for a stop of 30 m, between 28.5 and 31.5.
        EXPECT_NEAR(results[0], results[1], 0.05f * std::abs(results[0]));
        RecordProperty("measured", fmt::format("{:.2f} {:.2f}", results[0], results[1]));
    }
};

INSTANTIATE_TEST_SUITE_P(Buses, Handling,
                         testing::Combine(testing::Values(RigShape::CityBus, RigShape::Coach, RigShape::Minibus,
                                                          RigShape::Pusher),
                                          testing::Values(Package::Modular, Package::Classic)),
                         caseName);

TEST_P(Handling, SecondsTo50) {
    expectAtBothSteps(10, 25, [](Proving& p) { return p.accelerateTo(50); });
}

TEST_P(Handling, TopSpeed) {
    expectAtBothSteps(shape() == RigShape::Coach ? 105 : 80, 125, [](Proving& p) {
        // No bus is meant to reach 200, so the call runs for its whole 90 seconds and leaves the
        // bus at its top speed.
        p.accelerateTo(200, 90);
        return p.kmh();
    });
}

TEST_P(Handling, MetresToStopFrom60) {
    expectAtBothSteps(22, 36, [](Proving& p) {
        p.accelerateTo(60);
        const float metres = p.brakeToRest();
        // The bus set off along z from x = 0, so any sideways shift or turn shows brakes that pull
        // to one side.
        EXPECT_NEAR(p.bus().position().x, 0, 0.2f);
        EXPECT_NEAR(p.yaw(), 0, 0.5f);
        // Three more seconds after the stop show that it stays at rest instead of rocking or
        // creeping.
        p.run(3);
        EXPECT_LT(length(p.body().velocity()), 0.01f);
        return metres;
    });
}

TEST_P(Handling, TurningCircle) {
    expectAtBothSteps(20, 25, [](Proving& p) {
        const AxleLayout& axle = p.layout.sections[0].axles[0];
        // The bend goes to the right, towards positive x, so the front wheel on the left draws the
        // widest circle.
        const auto outerWheel = [&] { return p.bus().toWorldPoint({-axle.track / 2, 0, axle.z}); };
        // The first 15 seconds bring the bus into a steady circle, so that the way into it does
        // not widen the measured box.
        p.cruise(5, 1, 15);
        Bounds swept{outerWheel(), outerWheel()};
        // At 5 km/h, 55 seconds cover about 76 m, roughly once round a circle 24 m across. The
        // width of the box around the path is then its diameter.
        p.cruise(5, 1, 55, [&] { swept.include(outerWheel()); });
        EXPECT_GT(swept.center().x, 0);
        return swept.size().x;
    });
}

TEST_P(Handling, HoldsStillOnASlopeAndPullsAwayLaden) {
    expectAtBothSteps(5, 40, [&](Proving& p) {
        p.tilt(0.12f, 0.04f);
        p.addLoad(0.4f);
        // Each brake has to hold the laden bus alone, first the pedal and then the handbrake.
        for (const Proving::Controls& held : {Proving::Controls{.brake = 1}, {.handbrake = 1}}) {
            p.set(held);
            p.run(5);
            const Vec3 parked = p.bus().position();
            const auto stirs = [&] {
                // The speed channel is read for the modular package only. The classic one is
                // judged by the motion of its body.
                const bool readsSpeed = package() == Package::Modular && p.state(VehicleData::Speed) != 0;
                return readsSpeed || length(p.body().velocity()) > 0.002f;
            };
            // A result equal to the limit of 20 seconds means that the condition was never met.
            // The distance below catches a creep too slow for it.
            EXPECT_EQ(p.runUntil(stirs, 20), 20);
            EXPECT_LT(distance(parked, p.bus().position()), 0.002f);
        }
        p.accelerateTo(100, 15);
        return p.kmh();
    });
}

TEST_P(Handling, DegreesOfRollInABend) {
    expectAtBothSteps(0.7f, 5, [](Proving& p) {
        p.cruise(40, 0, 20);
        p.cruise(40, 0.5f, 10);
        // The height of the right-hand unit vector is the sine of the roll, which for a few
        // degrees is nearly the angle itself. It is positive when the body leans outwards in this
        // right-hand bend.
        return p.bus().right().y * kRadToDeg;
    });
}

TEST_P(Handling, DegreesOfDipUnderBraking) {
    expectAtBothSteps(0.15f, 3, [](Proving& p) {
        p.accelerateTo(60);
        p.set({.brake = 1});
        // Stopping from 60 km/h within 36 m at an even rate takes more than two seconds, even if
        // it takes only 22 m, so the dip is read while the bus is still braking.
        p.run(2);
        return -p.bus().forward().y * kRadToDeg;
    });
}

TEST_P(Handling, FullLockAtSpeedNeitherTipsNorSpinsIt) {
    atBothSteps([](Proving& p) {
        p.accelerateTo(78);
        float lean = 0;
        float drift = 0;
        // Full lock is thrown from side to side without a pause, and the worst lean and drift over
        // all three parts are kept.
        for (const float steer : {1.0f, -1.0f, 1.0f}) {
            p.cruise(78, steer, 2.5f, [&] {
                lean = std::max(lean, angleBetween(p.bus().up(), kUp));
                drift = std::max(drift, angleBetween(p.bus().forward(), p.body().velocity()));
            });
        }
        EXPECT_LT(lean, 10);
        EXPECT_LT(drift, 15);
    });
}

TEST_P(Handling, RidesOverAKerb) {
    atBothSteps([](Proving& p) {
        Object& pavement = p.ground->object().addChild("pavement", {0, 0, 70});
        // The box is 0.3 high and centred on the ground, so its top is at 0.15. It reaches from z
        // = 20 to z = 120, and the bus must end up standing on it.
        addBox(pavement, {20, 0.3f, 100});
        float bounce = 0;
        p.cruise(15, 0, 20, [&] { bounce = std::max(bounce, std::abs(p.body().velocity().y)); });
        EXPECT_GT(p.bus().position().z, 50);
        EXPECT_NEAR(p.bus().position().y, 0.15f, 0.03f);
        EXPECT_LT(bounce, 1);
    });
}

using Seams = EngineTest;

TEST_F(Seams, AreNotFeltAt100) {
    for (const float step : kPhysicsSteps) {
        Proving p(engine, RigShape::Coach, step);
        p.accelerateTo(100);
        // Lets the speed settle, so that the load measured below is that of steady running.
        p.cruise(103, 0, 8);
        // Slabs with 2 cm cracks between them, so that some ray is sure to fall into one.
        const Vec3 start = p.bus().position();
        // Only the collider is switched off. Its object stays as the parent of the slabs.
        p.ground->setEnabled(false);
        // Begins two slabs behind the bus and reaches 690 m ahead, while 20 seconds at 103 km/h
        // cover about 572 m.
        for (int i = -2; i < 70; ++i)
            addGround(9.98f, {start.x, 0, start.z + 10 * float(i)}).object().setParent(p.ground->object());
        const auto& wheel = p.modular.leftWheels.front();
        const float load = wheel->state().downforce;
        // Checked on every step, since a wheel that dropped into a crack for a moment would be
        // missed by a look at the end. The load may stray by 2 percent.
        p.cruise(103, 0, 20, [&] { ASSERT_NEAR(wheel->state().downforce, load, 0.02f * load); });
    }
}

using Mishaps = EngineTest;

TEST_F(Mishaps, AThinWallStopsACoachAtFullSpeed) {
    for (const float step : kPhysicsSteps) {
        Proving p(engine, RigShape::Coach, step);
        p.accelerateTo(115);
        Object& wall = addGround(30, p.bus().position() + kForward * 40.0f).object();
        // Tips the flat ground piece upright so that it faces the coach. It has no thickness, so a
        // body that jumped past it within one step would not be stopped.
        wall.setEuler({-90, 0, 0});
        wall.setParent(p.ground->object());
        p.run(6);
        // The coach must come to rest with its nose at the wall, which puts its origin about 7 m
        // in front of it. Having passed through would make the difference negative.
        EXPECT_NEAR(wall.position().z - p.bus().position().z, 7, 0.3f);
        EXPECT_LT(angleBetween(p.bus().up(), kUp), 2);
    }
}

TEST_F(Mishaps, ABusSlidesAlongAWallOfSmallTrianglesAsAlongASmoothOne) {
    // The cell count sets how finely the wall is divided: 1 gives the smooth wall, 101 the one
    // with many inner edges on which a sliding body could catch.
    const auto speedAfterScraping = [&](float step, int cells) {
        Proving p(engine, RigShape::CityBus, step);
        p.accelerateTo(60);
        Object& wall = addGround(200, p.bus().position() + Vec3(3, 0, 60), cells).object();
        wall.setEuler({0, 0, 90});
        wall.setParent(p.ground->object());
        p.cruise(60, 0.3f, 4);
        // The wall stands 3 m to the side, so the centre of the bus slides along 1.25 m from it.
        EXPECT_NEAR(p.bus().position().x, 1.75f, 0.2f);
        EXPECT_LT(angleBetween(p.bus().up(), kUp), 3);
        return p.kmh();
    };
    for (const float step : kPhysicsSteps) {
        const float smooth = speedAfterScraping(step, 1);
        // Makes sure that the smooth run kept moving, as two buses stuck at the wall would agree
        // as well.
        EXPECT_GT(smooth, 30);
        EXPECT_NEAR(speedAfterScraping(step, 101), smooth, 3);
    }
}

TEST_F(Mishaps, AShiftATeleportAndADropLeaveTheSectionsAndTheDriversHeadInPlace) {
    for (const float step : kPhysicsSteps) {
        Proving p(engine, RigShape::BiArticulated, step);
        const Vec3 seat{-0.7f, 2, 4};
        Object& head = p.bus().addChild("head", seat);
        head.add<RigidBody>();
        // The head is a body of its own, held to the bus by a sprung hinge, so it shows any jolt
        // that moves one body without the other.
        auto& neck = head.add<HingeJoint>();
        neck.connectedBody = p.body();
        neck.axis = {5, 1, 0};
        neck.useSpring = true;
        neck.spring = {20, 1};
        // A failed ASSERT leaves only this lambda. The drive goes on and the check runs again on
        // the next step.
        const auto holdsTogether = [&] {
            ASSERT_LT(distance(head.localPosition(), seat), 0.005f);
            ASSERT_LT(std::abs(neck.angle()), 5);
        };

        p.cruise(40, 0.4f, 20, holdsTogether);
        // Taken in a steady bend and used as the measure after both the shift and the teleport.
        const float bent = p.articulation();
        Scenes::shiftOrigin({600, -40, -800});
        p.cruise(40, 0.4f, 2, [&] {
            holdsTogether();
            ASSERT_NEAR(p.articulation(), bent, 0.2f);
        });

        // Aims at where the ground is now, since the shift has moved it, and drops the bus from
        // 1.6 m, turned by 200 degrees.
        p.bus().setPose(p.ground->object().position() + kUp * 1.6f, fromEuler({0, 200, 0}));
        // Clears the motion of the front section only. The sections behind and the head have to
        // follow without being torn off.
        p.body().setVelocity({});
        p.body().setAngularVelocity({});
        p.set({.brake = 1});
        p.run(6);
        holdsTogether();
        // The joint must keep its bend through the jump and the fall instead of snapping straight
        // or folding.
        EXPECT_NEAR(p.articulation(), bent, 1);
        EXPECT_LT(distance(p.bus().position(), p.ground->object().position()), 0.3f);
        EXPECT_EQ(p.state(VehicleData::Speed), 0);
    }
}

// A type of its own gives these rigs a separate suite, so they use the helpers of Handling without
// going through all of its tests.
class Articulated : public Handling {};

INSTANTIATE_TEST_SUITE_P(Rigs, Articulated,
                         testing::Combine(testing::Values(RigShape::Pusher, RigShape::Puller, RigShape::BiArticulated,
                                                          RigShape::SemiTrailer),
                                          testing::Values(Package::Modular)),
                         caseName);

TEST_P(Articulated, TracksItsFrontUnitAndReverses) {
    expectAtBothSteps(10, 45, [](Proving& p) {
        // Ten seconds at 5 km/h are nearly 14 m. The rig must get at least 7 m back and stay
        // almost straight, although rear sections tend to fold when pushed.
        p.cruise(-5, 0, 10);
        EXPECT_LT(p.bus().position().z, -7);
        EXPECT_LT(p.articulation(), 2);
        p.brakeToRest();
        p.cruise(12, 0.5f, 30);
        const float bent = p.articulation();
        // After the bend has been measured, driving straight has to pull the sections back into
        // line.
        p.cruise(25, 0, 15);
        EXPECT_LT(p.articulation(), 0.5f);
        return bent;
    });
}

TEST_P(Articulated, SettlesAfterASwerveAt80) {
    atBothSteps([](Proving& p) {
        EXPECT_LT(p.accelerateTo(80), 120);
        float widest = 0;
        for (const float steer : {0.5f, -0.5f, 0.0f})
            p.cruise(80, steer, 1.2f, [&] { widest = std::max(widest, p.articulation()); });
        // Four seconds to calm down that are not measured.
        p.cruise(80, 0, 4);
        // The lower bound shows that the swerve did bend the rig. Without it a joint that never
        // moved would pass.
        EXPECT_GT(widest, 1);
        EXPECT_LT(widest, 15);
        // Starts the maximum afresh, so the last check speaks of what is left of the swing and not
        // of the swerve.
        widest = 0;
        p.cruise(80, 0, 4, [&] { widest = std::max(widest, p.articulation()); });
        EXPECT_LT(widest, 0.3f);
    });
}

TEST_P(Articulated, TheJointStopsAJackKnife) {
    atBothSteps([](Proving& p) {
        // Read from the rig's own joint, so the expected angle follows each shape.
        const float limit = p.bus().get<ConfigurableJoint>()->angularHigh.y;
        float widest = 0;
        p.cruise(-5, 1, 30, [&] { widest = std::max(widest, p.articulation()); });
        // The bend has to reach the stop, which shows that the rig did fold, and may pass it by no
        // more than 2 degrees.
        EXPECT_NEAR(widest, limit, 2);
        EXPECT_LT(angleBetween(p.bus().up(), kUp), 10);
    });
}

/// A strip of pavement across the way, as the maps sweep it: a kerb with a bevelled face, and at the far side a
/// steep skirt that goes down under the ground.
MeshCollider& addPavementStrip(float from, float to) {
    // Points of the outline as z and height. For a strip from 20 to 30 the face rises to 0.14
    // within 5 cm, runs level to 30 and falls to -0.5 at 30.25.
    const std::pair<float, float> profile[] = {{from, 0}, {from + 0.05f, 0.14f}, {to, 0.14f}, {to + 0.25f, -0.5f}};
    Mesh mesh;
    // Two vertices for each point of the outline, left and then right, so even indices lie at x =
    // -20 and odd ones at x = 20.
    for (const auto& [z, y] : profile)
        for (const float x : {-20.0f, 20.0f}) mesh.vertices.push_back({.position = {x, y, z}});
    // Each pair of neighbouring points makes one quad of two triangles, and their order of corners
    // decides which way the face looks. The eight vertices give i = 0, 2 and 4, and the bound
    // keeps i + 3 inside the list.
    for (std::uint32_t i = 0; i + 3 < mesh.vertices.size(); i += 2)
        mesh.indices.insert(mesh.indices.end(), {i, i + 2, i + 3, i, i + 3, i + 1});
    return addMeshCollider(Object::create("pavement"), makeCollisionMesh(mesh));
}

TEST_P(Handling, CreepsOverAPavementAndBackInReverse) {
    atBothSteps([](Proving& p) {
        MeshCollider& pavement = addPavementStrip(20, 30);
        // Forty seconds at 5 km/h are about 55 m, enough to clear the far edge at 30 if neither
        // edge holds the bus up.
        p.cruise(5, 0, 40);
        EXPECT_GT(p.bus().position().z, 40);
        p.cruise(-5, 0, 40);
        EXPECT_LT(p.bus().position().z, 10);
        // The strip is no child of the rig's ground, so the trial takes it away before the next
        // one adds its own.
        pavement.object().destroyNow();
    });
}

/// Driven off the back of a pavement into a wall, the front wheels stop on or near the skirt, the one place where
/// a tyre would rest on a face steeper than it can climb.
TEST_P(Handling, BacksAwayFromAWallWithItsFrontWheelsOnAPavementsEdge) {
    atBothSteps([&](Proving& p) {
        // The distance from the front axle to the nose. The bus has not moved yet, so the world
        // position of its box can be set against the axle's place in the layout.
        const float overhang =
            p.body().object().get<BoxCollider>()->worldBounds().max.z - p.layout.sections[0].axles[0].z;
        // The nose stops at the wall with the front axle at 24.25 plus this value. The skirt falls
        // from 24 to 24.25, so the wheels come to rest from just before it to just past it.
        for (const float beyond : {-0.6f, -0.4f, -0.2f, 0.0f, 0.2f, 0.4f}) {
            // Each distance gets a vehicle of its own at the step size of the trial around it. The
            // outer one only supplies the overhang.
            Proving q(engine, shape(), Time::physicsStep(), package());
            MeshCollider& pavement = addPavementStrip(20, 24);
            Object& wall = addGround(30, {0, 0, 24.25f + overhang + beyond}).object();
            wall.setEuler({-90, 0, 0});
            // Fifteen seconds at 8 km/h would cover 33 m, so it is the wall that ends the run.
            q.cruise(8, 0, 15);
            const float stopped = q.bus().position().z;
            q.set({.throttle = -1});
            q.run(10);
            // Measured from where the bus stood at the wall, so a vehicle whose front wheels are
            // held by the skirt fails even if it rocks back a little.
            EXPECT_LT(q.bus().position().z, stopped - 10) << "front wheels " << beyond << " m beyond the edge";
            wall.destroyNow();
            pavement.object().destroyNow();
        }
    });
}

} // namespace
} // namespace vantor

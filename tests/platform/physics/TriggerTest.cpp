/*
 * Brings pairs of colliders together and apart and counts the enter, stay and exit calls that a
 * TouchLog on either side hears. The tests cover which pairs report, what ends a touch with or
 * without an exit, and listeners that destroy objects during a call. The last one moves the whole
 * world and expects the touches to carry on as if nothing had happened.
 */
#include "PhysicsTest.h"

namespace vantor {
namespace {

using Triggers = EngineTest;
enum class Kind { Still, Kinematic, Dynamic };

Object& makeSide(Vec3 position, Kind kind, bool trigger) {
    Object& object = objectAt(position);
    addBox(object, Vec3(2)).setTrigger(trigger);
    // Gravity is off so that a dynamic side stays where the test puts it.
    if (kind != Kind::Still) addBody(object, 1, false).setKinematic(kind == Kind::Kinematic);
    return object;
}

TEST_F(Triggers, EveryPairKindReportsEnterStayAndExitToBothSides) {
    for (const Kind zoneKind : {Kind::Still, Kind::Kinematic, Kind::Dynamic}) {
        for (const Kind visitorKind : {Kind::Still, Kind::Kinematic, Kind::Dynamic}) {
            for (const bool visitorIsTrigger : {false, true}) {
                SCOPED_TRACE(fmt::format("{} {} {}", int(zoneKind), int(visitorKind), visitorIsTrigger));
                Object& zone = makeSide({}, zoneKind, true);
                Object& visitor = makeSide({9, 0, 0}, visitorKind, visitorIsTrigger);
                const TouchLog* logs[] = {&zone.add<TouchLog>(), &visitor.add<TouchLog>()};
                frames(3);
                // The boxes are 2 wide, so they overlap by 1 here and are 7 apart at x = 9. Two
                // still sides report as well, because this move comes after frames have run.
                visitor.setPosition({1, 0, 0});
                engine.advance(4);
                visitor.setPosition({9, 0, 0});
                frames(3);
                for (const TouchLog* heard : logs) {
                    EXPECT_EQ(heard->enters, 1);
                    // A stay comes with each physics step. The margin of 3 allows for the steps
                    // around the entry and the exit.
                    EXPECT_NEAR(heard->stays, 4 / Time::physicsStep(), 3);
                    EXPECT_EQ(heard->exits, 1);
                }
                zone.destroyNow();
                visitor.destroyNow();
            }
        }
    }
}

TEST_F(Triggers, NothingWithinOneBodyOrBetweenThingsThatNeverMoved) {
    auto& still = makeSide({}, Kind::Still, true).add<TouchLog>();
    // Moved before the first frame, the box counts as having stood at x = 1 from the start, so its
    // overlap with the zone goes unreported.
    makeSide({9, 0, 0}, Kind::Still, false).setPosition({1, 0, 0});
    Object& car = makeSide({50, 0, 0}, Kind::Kinematic, false);
    addBoxTrigger(car.addChild("sensor"), Vec3(3));
    auto& own = car.add<TouchLog>();
    frames(10);
    EXPECT_EQ(still.enters + own.enters, 0);
}

TEST_F(Triggers, TheBodyHearsOfItsChildColliderAndNoExitFollowsASwitchOff) {
    auto& zone = makeSide({}, Kind::Still, true).add<TouchLog>();
    Object& bus = objectAt({});
    addBody(bus, 1, false);
    auto& bumper = addBox(bus.addChild("bumper"), Vec3(1));
    auto& heard = bus.add<TouchLog>();
    frames(3);
    EXPECT_EQ(heard.enters, 1);
    // Switching a collider off ends its touch without an exit on either side, and switching it on
    // enters anew. A listener can't rely on enters and exits balancing.
    bumper.setEnabled(false);
    frames(3);
    bumper.setEnabled(true);
    frames(3);
    EXPECT_EQ(zone.enters, 2);
    EXPECT_EQ(zone.exits + heard.exits, 0);
}

TEST_F(Triggers, AListenerMayDestroyEitherSideAtOnce) {
    auto& zone = makeSide({}, Kind::Still, true).add<TouchLog>();
    // The visitor dies inside the zone's own call. The remaining visitors must still be reported,
    // and no stay or exit may follow for a dead one.
    zone.whenEntered = [](Collider& other) { other.object().destroyNow(); };
    for (int i = 0; i < 3; ++i) makeSide({}, Kind::Kinematic, true).add<TouchLog>();
    frames(5);
    EXPECT_EQ(zone.enters, 3);
    EXPECT_EQ(zone.stays + zone.exits, 0);
}

TEST_F(Triggers, ShapesAreTestedExactlyNotByTheirBounds) {
    Object& zone = objectAt({0, 10, 0});
    zone.setEuler({0, 45, 0});
    addBoxTrigger(zone, {1, 1, 10});
    auto& heard = zone.add<TouchLog>();
    const std::function<void(Object&)> shapes[] = {
        [](Object& o) { addBox(o, Vec3(1)); },
        [](Object& o) { o.add<SphereCollider>(); },
        [](Object& o) { o.add<CapsuleCollider>(); },
        [](Object& o) {
            addMeshCollider(o, addGround(1, {0, -99, 0}).mesh());
        },
    };
    for (const auto& addShape : shapes) {
        // The zone's long axis points to (3.54, 3.54) in x and z, so its bounds reach 3.89 each
        // way and hold this place, which is 2.83 off the axis.
        Object& visitor = objectAt({2, 10, -2});
        addShape(visitor);
        addBody(visitor).setKinematic(true);
        heard.enters = 0;
        frames(3);
        EXPECT_EQ(heard.enters, 0);
        // This is 0.85 off the axis. The zone's half width covers 0.5 of that, so a capsule of
        // radius 0.5 reaches in by 0.15.
        visitor.setPosition({2.6f, 10, 1.4f});
        frames(3);
        EXPECT_EQ(heard.enters, 1);
        visitor.destroyNow();
    }
}

TEST_F(Triggers, IgnoredLayersAndPairsPart) {
    Object& zone = makeSide({}, Kind::Still, true);
    auto& heard = zone.add<TouchLog>();
    Object& visitor = makeSide({}, Kind::Kinematic, false);
    visitor.setLayer(8);
    Physics::ignoreLayerCollision(0, 8);
    frames(3);
    EXPECT_EQ(heard.enters, 0);
    // The layers are named in the opposite order here, as the setting holds for the pair either
    // way round.
    Physics::ignoreLayerCollision(8, 0, false);
    frames(3);
    EXPECT_EQ(heard.enters, 1);
    // Ignoring a pair that already touches does report an exit, unlike switching a collider off.
    Physics::ignoreCollision(*zone.get<Collider>(), *visitor.get<Collider>());
    frames(3);
    EXPECT_EQ(heard.exits, 1);
}

TEST_F(Triggers, AnOriginShiftMovesEverythingAndReportsNothing) {
    addGround(100);
    auto& zone = makeSide({}, Kind::Still, true).add<TouchLog>();
    RigidBody& crate = addCrate({0, 0.5f, 0});
    auto& touches = crate.object().add<TouchLog>();
    RigidBody& flyer = addCrate({0, 20, 0}, 1, false);
    flyer.setVelocity({0, 0, 6});
    engine.advance(1);
    const float flown = flyer.object().position().z;

    const Vec3 offset{-900, 30, 700};
    Scenes::shiftOrigin(offset);
    // Asked before another frame runs, so the shapes must have moved within the call itself. The
    // ground lies 5 below the ray's new start, within its length of 6.
    EXPECT_TRUE(Physics::raycast({offset + Vec3(20, 5, 0), -kUp}, 6));
    EXPECT_FALSE(Physics::raycast({{20, 5, 0}, -kUp}, 6));
    engine.advance(1);
    EXPECT_EQ(zone.enters, 1);
    EXPECT_EQ(zone.exits, 0);
    EXPECT_EQ(touches.contacts.size(), 1u);
    EXPECT_EQ(touches.contactExits, 0);
    EXPECT_NEAR(distance(crate.object().position(), offset + Vec3(0, 0.5f, 0)), 0, 0.03f);
    EXPECT_NEAR(flyer.object().position().z - offset.z, flown + 6, 0.02f);
}

} // namespace
} // namespace vantor

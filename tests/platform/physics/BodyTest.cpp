/*
 * Runs rigid bodies, colliders and joints through the real physics step and checks what game code
 * sees: contacts, velocities, poses and whether joints survive. Tests set up a few objects,
 * advance by seconds or single frames, and compare with values worked out by hand. The last test
 * has its own wall mesh and a component that records how steeply contacts push.
 */
#include "PhysicsTest.h"

#include "platform/physics/Joint.h"

namespace vantor {
namespace {

using Bodies = EngineTest;

TEST_F(Bodies, AContactGivesBothSidesItsPointsNormalAndSpeed) {
    auto& below = addGround(50).object().add<TouchLog>();
    // Resting height is 0.5, so the crate falls 5 m.
    RigidBody& crate = addCrate({3, 5.5f, 1});
    auto& above = crate.object().add<TouchLog>();
    engine.advance(4);
    EXPECT_NEAR(crate.object().position().y, 0.5f, 0.03f);
    ASSERT_FALSE(above.contacts.empty());
    ASSERT_EQ(below.contacts.size(), above.contacts.size());
    // A fall of 5 m ends at the square root of 2 * 9.81 * 5, about 9.9 m/s; the sign is positive
    // because the ground approaches from below.
    EXPECT_NEAR(above.contacts[0].relativeVelocity.y, 9.9f, 0.4f);
    // The normal points towards the object that receives the contact, so the two sides see
    // opposite signs.
    EXPECT_NEAR(above.contacts[0].points[0].normal.y, 1, 0.01f);
    EXPECT_NEAR(below.contacts[0].points[0].normal.y, -1, 0.01f);
    // Contact points may lie at a corner of the crate's base, 0.71 m from its middle.
    EXPECT_NEAR(distance(above.contacts[0].points[0].point, {3, 0, 1}), 0, 0.8f);

    // It has gone to sleep by now.
    below.object().destroy();
    // Removing the ground has to wake the crate; a sleeping body would hang in the air.
    engine.advance(1);
    EXPECT_LT(crate.object().position().y, -3);
}

TEST_F(Bodies, AForceLastsOneStepAndTurnsAboutTheCentreOfMass) {
    RigidBody& crate = addCrate({}, 10, false);
    crate.setCenterOfMass({1, 0, 0});
    // The point is the centre of mass itself, so the force must cause no turning.
    crate.addForceAt({0, 0, 500}, {1, 0, 0});
    frames(10);
    // 500 N on 10 kg is 50 m/s², applied for a single step although ten frames pass.
    EXPECT_NEAR(crate.velocity().z, 50 * Time::physicsStep(), 1e-4f);
    EXPECT_NEAR(length(crate.angularVelocity()), 0, 1e-4f);
    // The object's position is now 1 m to the left of the centre of mass.
    crate.addForceAt({0, 0, 1}, crate.object().position(), ForceMode::Impulse);
    frames(10);
    EXPECT_GT(crate.object().forward().x, 0.05f); // Pushed on its left, it turns right.
}

TEST_F(Bodies, SizeSolidityAndKindChangeAtRunTime) {
    addGround(50);
    RigidBody& crate = addCrate({3, 3, 1});
    // Lets three seconds pass before reading, so each call also gives the last change time to act.
    const auto height = [&] {
        engine.advance(3);
        return crate.object().position().y;
    };
    crate.setKinematic(true);
    EXPECT_EQ(height(), 3);
    crate.setKinematic(false);
    EXPECT_NEAR(height(), 0.5f, 0.05f);
    crate.object().get<BoxCollider>()->setSize({4, 2, 4});
    // The box is now 2 m high, so its centre has to rise from 0.5 to 1.
    EXPECT_NEAR(height(), 1, 0.05f);
    crate.object().get<Collider>()->setTrigger(true);
    // A trigger no longer rests on the ground, and three seconds of free fall cover far more than
    // 10 m.
    EXPECT_LT(height(), -10);
}

TEST_F(Bodies, DegenerateValuesNeverReachTheSolver) {
    addGround(50);
    // 1e30 is finite, but its square no longer fits a float.
    for (const float bad : {0.0f, -1.0f, 1e30f, INFINITY, NAN}) {
        RigidBody& crate = addCrate({0, 1, 0}, bad);
        crate.object().get<BoxCollider>()->setSize(Vec3(bad));
        crate.setCenterOfMass(Vec3(bad));
        crate.setDrag(bad);
        crate.setVelocity(Vec3(bad));
        crate.addForceAt(Vec3(bad), Vec3(bad));
        addMeshCollider(crate.object(), makeCollisionMesh({}));
        crate.object().add<HingeJoint>().axis = Vec3(bad);
        frames(20);
        // One sum is enough, since a NaN or an infinity in any term leaves the result not finite.
        EXPECT_TRUE(isFinite(crate.object().position() + crate.velocity() + crate.angularVelocity())) << bad;
        // Gone at once, so the next round does not start inside this crate.
        crate.object().destroyNow();
    }
}

TEST_F(Bodies, TheyAreShownSmoothlyBetweenSteps) {
    // Slightly longer than two frames of 1/60 s, so steps and frames drift against each other.
    // Shown without smoothing, the crate would stand still in some frames and jump about 1 m in
    // others.
    Time::setPhysicsStep(0.0334f);
    RigidBody& crate = addCrate({}, 1, false);
    crate.setVelocity({0, 0, 30});
    frames(10);
    for (int i = 0; i < 30; ++i) {
        const float before = crate.object().position().z;
        frames(1);
        // 30 m/s over 1/60 s is 0.5 m.
        EXPECT_NEAR(crate.object().position().z - before, 0.5f, 0.005f);
    }
}

TEST_F(Bodies, AKinematicRiderFollowsExactlyAndAddsNothing) {
    RigidBody& bus = addCrate({}, 100, false);
    Object& rider = bus.object().addChild("rider", {0.3f, 0, 0});
    addBox(rider, Vec3(1));
    // Ten times as heavy as the bus, so any share in its mass or motion would show in the exact
    // comparisons below.
    addBody(rider, 1000).setKinematic(true);
    bus.setVelocity({0, 0, 5});
    engine.advance(1);
    EXPECT_EQ(bus.velocity(), Vec3(0, 0, 5));
    EXPECT_EQ(bus.centerOfMass(), Vec3());
    EXPECT_EQ(rider.localPosition(), Vec3(0.3f, 0, 0));
}

TEST_F(Bodies, ALightHeadOnAHeavyBusStaysSteadyAndATeleportGivesNoKick) {
    RigidBody& bus = addCrate({}, 15000, false);
    Object& head = bus.object().addChild("head", {-0.7f, 2, 5});
    addBody(head);
    auto& neck = head.add<HingeJoint>();
    neck.connectedBody = bus;
    // Deliberately not of unit length.
    neck.axis = {5, 1, 0};
    neck.useSpring = true;
    neck.spring = {20, 1};
    Object& trailer = bus.object().addChild("trailer", {0, 0, -8});
    addBox(trailer, Vec3(2));
    auto& hitch = bus.object().add<FixedJoint>();
    hitch.connectedBody = addBody(trailer, 8000, false);
    bus.setVelocity({0, 0, 25});
    engine.advance(1);

    // Only the bus is moved and stopped by hand; the head and the trailer are its children and
    // have to come along without the joints seeing a jump.
    bus.object().setPose({500, 20, -300}, fromEuler({0, 120, 0}));
    bus.setVelocity({});
    bus.setAngularVelocity({});
    for (int i = 0; i < 60; ++i) {
        frames(1);
        // Local positions are compared, so the teleport itself does not count, only drift against
        // the bus.
        EXPECT_NEAR(distance(head.localPosition(), {-0.7f, 2, 5}), 0, 0.002f);
        EXPECT_NEAR(distance(trailer.localPosition(), {0, 0, -8}), 0, 0.002f);
        EXPECT_NEAR(length(bus.velocity()), 0, 0.02f);
        EXPECT_NEAR(neck.angle(), 0, 0.5f);
    }
}

TEST_F(Bodies, AHingeObeysItsSpringMotorLimitsAndBreakingForce) {
    RigidBody& gate = addCrate({}, 10, false);
    // Held by Ref, which turns false once the joint is gone; the end of the test relies on that.
    Ref<HingeJoint> hinge = gate.object().add<HingeJoint>();
    hinge->axis = kUp;
    // On the crate's left edge, so the gate swings about its side and not its middle.
    hinge->anchor = {-0.5f, 0, 0};
    hinge->useSpring = true;
    hinge->spring = {200, 50};
    hinge->targetAngle = 30;
    engine.advance(3);
    EXPECT_NEAR(hinge->angle(), 30, 1);
    EXPECT_NEAR(gate.object().euler().y, 30, 1);

    hinge->useSpring = false;
    hinge->useMotor = hinge->useLimits = true;
    hinge->motorSpeed = 90;
    hinge->motorTorque = 100;
    hinge->minAngle = -10;
    hinge->maxAngle = 120;
    engine.advance(3);
    // From 30 degrees at 90 a second the motor needs about one second to reach the limit, and then
    // has to hold there.
    EXPECT_NEAR(gate.object().euler().y, 120, 1);
    // The crate began unrotated at the origin, so the anchor has the same numbers in local and
    // world space.
    EXPECT_NEAR(distance(gate.object().toWorldPoint(hinge->anchor), hinge->anchor), 0, 0.01f);

    hinge->breakForce = 1000;
    frames(5);
    // The motor pressing against the limit must not be enough to break the joint.
    EXPECT_TRUE(hinge);
    // Pulls along the hinge's axis with twice the breaking force.
    gate.addForce({0, 2000, 0});
    frames(5);
    EXPECT_FALSE(hinge);
}

TEST_F(Bodies, AJointSlidesWithinItsLimitsAndOutlivesEitherBody) {
    RigidBody& rail = addCrate({0, 5, 0});
    rail.setKinematic(true);
    RigidBody& weight = addCrate({});
    auto& slide = weight.object().add<ConfigurableJoint>();
    slide.connectedBody = rail;
    slide.linearLow = {0, -2, 0};
    slide.linearHigh = {0, 0.5f, 0};
    engine.advance(2);
    // Nothing lies below the weight, so it slides down to its lower limit of -2 and hangs there.
    // The limits count from where it was joined, not from the rail at height 5.
    EXPECT_NEAR(weight.object().position().y, -2, 0.02f);
    rail.setKinematic(false);
    frames(5);
    // First the body that the joint connects to goes, then the one on the joint's own object. The
    // frames between make the solver step with what is left.
    rail.object().destroyNow();
    frames(5);
    weight.destroyNow();
    frames(5);
}

/// Upright bands with open tops, as the maps build a wall's solid: one along the way, its face at z = 0.05, and one
/// that runs back from its end, the corner of a plot.
MeshCollider& addWallCorner() {
    Mesh mesh;
    // Adds the four upright sides of a rectangle seen from above, with neither top nor bottom.
    const auto band = [&](Vec2 low, Vec2 high) {
        const Vec2 corners[] = {low, {high.x, low.y}, high, {low.x, high.y}};
        for (int i = 0; i < 4; ++i) {
            const auto first = std::uint32_t(mesh.vertices.size());
            for (const Vec2& plan : {corners[i], corners[(i + 1) % 4]})
                for (const float height : {-0.2f, 2.2f})
                    mesh.vertices.push_back({.position = {plan.x, height, plan.y}});
            // The vertices come as first corner low and high, then second corner low and high, so
            // the two triangles 0 1 3 and 0 3 2 fill the side.
            mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 3, first, first + 3, first + 2});
        }
    };
    band({-29, 0.05f}, {-0.15f, 0.35f});
    // Overlaps the end of the first band and stands 0.05 in front of its face, so its narrow end
    // is what a passing box meets.
    band({-0.3f, 0}, {0, 12});
    return addMeshCollider(Object::create("walls"), makeCollisionMesh(mesh));
}

/// The steepest that anything has pushed its object up or down.
class SteepestPush : public Component {
public:
    float steepest = 0;

private:
    // Later contacts count as well as the first, since a push can steepen while the box works its
    // way out.
    void onContactEnter(const Contact& contact) override { note(contact); }
    void onContactStay(const Contact& contact) override { note(contact); }
    void note(const Contact& contact) {
        // Near 0 for a sideways push and 1 for a straight one up or down.
        for (const ContactPoint& point : contact.points) steepest = std::max(steepest, std::abs(point.normal.y));
    }
};

/// A bus's body beside a wall, backing past the end of one that runs back from it, turned a little towards it: the
/// wall may push it aside, but never up, which lifted the bus up its face.
TEST_F(Bodies, AWallsEndPushesABoxThatMeetsItAsideButNeverUp) {
    addWallCorner();
    for (const float degrees : {4, 7, 10, 13})
        for (const float past : {0.5f, 1.5f, 2.5f})
            for (const float into : {0.0f, 0.1f, 0.2f}) {
                Object& body = Object::create("body");
                body.setRotation(fromEuler({0, -90 - degrees, 0}));
                // The one of the body's two sides that faces the wall, which lies towards positive
                // z.
                const Vec3 side = body.right().z > 0 ? body.right() : -body.right();
                // Its rear corner on the wall's side is `past` beyond the wall's end, and its side reaches `into` it.
                Vec3 centre = Vec3(past, 2.15f, 0) + body.forward() * 7.0f - side * 1.3f;
                // How far the wall's end reaches from the centre, measured along side, taking the
                // farther of its two corners. At 4 degrees and 0.5 past it is about 1.356, so the
                // next line shifts the body by 0.056 plus into, as the half width is 1.3.
                const float reach = std::max(dot(-centre, side), dot(Vec3(-0.3f, 0, 0) - centre, side));
                centre += side * (reach - 1.3f + into);
                body.setPosition(centre);
                // With its centre at 2.15 the box spans heights 0.5 to 3.8, so the wall's open top
                // at 2.2 meets it in the middle of its side.
                addBox(body, {2.6f, 3.3f, 14});
                // Without gravity, a change in height can come from nothing but a push.
                addBody(body, 15000, false);
                const auto& pushes = body.add<SteepestPush>();
                frames(10);
                const std::string pose =
                    fmt::format("{}° with its corner {} m past the wall's end, {} m into it", degrees, past, into);
                EXPECT_LT(pushes.steepest, 0.1f) << pose;
                EXPECT_NEAR(body.position().y, 2.15f, 0.02f) << pose;
                // The next pose overlaps this one, so the body has to be gone before it is built.
                body.destroyNow();
            }
}

} // namespace
} // namespace vantor

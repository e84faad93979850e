/*
 * Builds a small snowy test scene for walking instead of driving. A walker carries the main
 * camera, and a yard holds a ramp with a deck, a driven wheel, a toppling board, lamps and a gate.
 * The helpers each add one of these to the yard, and the builder calls them in turn. Two things
 * reach beyond the scene: the collision rule for the wheel's layer, which is put back when the
 * yard goes, and an object that is kept.
 */
#include "content/maps/scenery/Site.h"
#include "content/maps/scenes/SimpleShapes.h"
#include "content/maps/scenes/TestScenes.h"
#include "content/maps/scenes/Weather.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "world/lamps/StreetLamps.h"
#include "world/props/Markers.h"
#include "world/tiles/MapLoaders.h"
#include "world/walker/PhysicsProps.h"
#include "world/walker/PlayerMove.h"

namespace vantor {
namespace {

constexpr Color kSnow = Color::hex(0xe8eef4);
constexpr Color kTimber = Color::hex(0xb98652);

/// The wheel's layer must meet the ground again in the scenes that follow.
class LayerRestorer : public Component {
    void onDestroy() override { Physics::ignoreLayerCollision(0, Drive_Wheel::kWheelLayer, false); }
};

// The collider has the size of the drawn box and sits on the same object, so turning the returned
// object turns both.
Object& addSolidBox(Object& parent, const char* name, Vec3 position, Vec3 size, Color color) {
    Object& box = addPlainBox(parent, name, position, size, color);
    addBox(box, size);
    return box;
}

Object& addWalker() {
    Object& walker = Object::create("Walker");
    walker.setTag("Player");
    // The ground's top is at 0. A body 1.8 high with its middle at 1.1 starts 0.2 above it and
    // drops, instead of starting inside the ground.
    walker.setLocalPosition({0, 1.1f, -8});
    walker.add<CharacterController>().setSize(0.4f, 1.8f);
    auto& legs = walker.add<PlayerMove>();
    legs.horizontalInputName = "Horizontal";
    legs.verticalInputName = "Vertical";
    legs.walkSpeed = 3;
    legs.runSpeed = 7;
    legs.runBuildUpSpeed = 4;
    legs.runKey = Key::LeftShift;
    legs.jumpKey = Key::Space;
    legs.slopeForce = 5;
    legs.slopeForceRayLength = 1.5f;
    // Falls evenly from full strength to nothing over the length of the jump.
    legs.jumpFallOff = Curve::linear({{0, 1}, {1, 0}});
    legs.jumpMultiplier = 7;
    Object& eyes = walker.addChild("Main Camera", {0, 0.7f, 0});
    eyes.setTag(kMainCameraTag);
    eyes.add<Camera>().farClip = 150;
    return walker;
}

void addSunAndSky() {
    Object& sun = Object::create("Sun");
    sun.setLocalEuler({45, 30, 0});
    auto& light = sun.add<Light>();
    light.type = Light::Type::Directional;
    light.intensity = 0.6f;
    environment().skybox = Resources::load<Material>("imgsSkyBoxDiaChuva/0");
}

/// On a track of its own layer, since it no longer meets the ground.
void addDrivenWheel(Object& yard) {
    addSolidBox(yard, "WheelTrack", {-8, 0.05f, 20}, {2, 0.1f, 50}, Color::grey(0.3f))
        .setLayer(Drive_Wheel::kWheelLayer);
    MeshBuilder tyre;
    tyre.uvArea = Atlas::areaOf(Atlas::Prop::Stripes);
    tyre.cylinder({-0.3f, 0, 0}, {0.3f, 0, 0}, 0.7f, 0.7f, 14);
    // The track's top is at 0.1 and the wheel's lowest point at 0.85 - 0.7 = 0.15, so it starts
    // just clear of the track.
    Object& wheel = yard.addChild("Wheel", {-8, 0.85f, 2});
    addRenderer(wheel, tyre.finish(), sceneryMaterial(Layer::Props));
    wheel.add<SphereCollider>().setRadius(0.7f);
    wheel.add<RigidBody>().setMass(400);
    wheel.add<Drive_Wheel>();
    // Sits on the yard, not the wheel, so the rule is restored when the yard is destroyed, even if
    // the wheel went earlier.
    yard.add<LayerRestorer>();
}

/// It is hinged at its foot and leans a little, so it topples and tears its hinge.
void addTopplingBoard(Object& yard) {
    Object& board = addSolidBox(yard, "Board", {-4, 1.9f, 6}, {0.2f, 3, 1}, kTimber);
    // The lean turns about the same axis as the hinge below, so gravity pulls the board over in
    // the one direction the hinge allows.
    board.setLocalEuler({0, 0, 2});
    board.add<RigidBody>().setAngularDrag(4);
    auto& hinge = board.add<HingeJoint>();
    // Half the board's height of 3 below its middle, which is its foot. A new height needs a new
    // anchor.
    hinge.anchor = {0, -1.5f, 0};
    hinge.axis = kForward;
    board.add<Break_Joint>();
}

void addRealLamps(Object& yard) {
    Object& post = addPlainBox(yard, "Lamp", {3, 2.5f, 2}, {0.15f, 5, 0.15f}, Color::grey(0.3f));
    // The box's size is in its mesh, not in its scale, so this offset is in metres: the bulb is at
    // 5.1, just over the post's top at 5.
    post.add<luzDaRua>().luzReal = post.addChild("Bulb", {0, 2.6f, 0}).add<Light>();
    Object& group = yard.addChild("RealLights");
    Object& lights = group.addChild("Lights", {-3, 4, 2});
    lights.add<Light>();
    group.add<DesativaLuzReal>().objFilhos = lights;
}

void buildPlayground() {
    Object& walker = addWalker();
    addSunAndSky();
    addSnow(Object::create("Snow"));
    Object& yard = Object::create("Yard");
    addSolidBox(yard, "Ground", {0, -0.5f, 0}, {400, 1, 400}, kSnow);
    // Over its length of 8 the tilt sinks the middle of the low end to about -0.23, under the
    // snow, so there is no step to climb. The high end reaches about 1.43, near the deck's top at
    // 1.45.
    addSolidBox(yard, "Ramp", {8, 0.6f, 6}, {4, 0.3f, 8}, kTimber).setLocalEuler({-12, 0, 0});
    Object& deck = addSolidBox(yard, "Deck", {8, 1.3f, 12}, {4, 0.3f, 4}, kTimber * 0.8f);
    // A second, larger volume over the solid deck: it reaches 2 m up from the deck's middle, so it
    // takes in someone standing on top.
    addBoxTrigger(deck, {4, 2, 4}, kUp);
    deck.add<CarAttach>().Player = walker;
    addDrivenWheel(yard);
    addTopplingBoard(yard);
    addRealLamps(yard);
    addGate(yard, {0, 0, 20}, Color::hex(0xf7c52e)).add<recarregaCenaAtual>();
    // They outlive the scene, so only the first visit makes them.
    static Ref<Object> keepsake;
    // This leaves the whole builder, so anything that each visit needs must be added above it.
    if (keepsake) return;
    keepsake = Object::create("Keepsake");
    keepsake->add<DoNotDestroy>();
    keepsake->add<DontDestroy>();
}

} // namespace

void registerPlayground() { Scenes::add(kPlaygroundScene, buildPlayground); }

} // namespace vantor

/*
 * Drives the camera modes of a loaded trip through simulated keys, touches and time, then checks
 * where the camera or the bus ends up. Most tests start with startTrip, which loads the map and
 * lets the bus settle; the vehicle switcher test builds its own small scene instead. The selected
 * mode and the frame rate display are read from static members, so they outlive a map load, and
 * one test starts a second trip to see the mode reset.
 */
#include "controls/HudTest.h"
#include "controls/cameras/MouseOrbitCamera.h"
#include "controls/cameras/extra/QENCameraTrocaVeiculo.h"
#include "controls/displays/FPSDisplayNovo.h"
#include "core/QENCONTROL.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Find.h"
#include "platform/scene/Time.h"

namespace vantor {
namespace {

using Cameras = HudTest;
using enum ZipoCamera;

Object& camera() { return Camera::main()->object(); }

TEST_F(Cameras, TheModesCycleAndANewTripStartsOutside) {
    startTrip();
    // The rows form one sequence: each key acts on the mode that the row before it left, so they
    // can't be reordered. C steps on from the current mode, while F4, F3 and Tab go straight to
    // theirs.
    for (const auto& [key, mode] : {std::pair{Key::C, camInterna},
                                    {Key::C, camSalao},
                                    {Key::C, camExternaGiro},
                                    {Key::F4, camExternaLivre},
                                    {Key::F3, camBotoesPainel},
                                    {Key::Tab, camInterna}}) {
        type(key);
        EXPECT_EQ(MouseOrbitCamera::QEN_SelCamera, mode);
        // The saloon view doesn't count as interior here; only the driver's view and the panel
        // view do.
        EXPECT_EQ(QENCONTROL::ehCameraInterna, mode == camInterna || mode == camBotoesPainel);
    }
    EXPECT_TRUE(bus().freioDeMaoAtivado);
    hold(Key::A);
    engine.advance(6);
    EXPECT_NEAR(deltaAngle(0, camera().euler().y), -55, 1);
    // buildBus gives the bus two panel anchors, so 12 is out of range and must still end on an
    // existing one, the first.
    MouseOrbitCamera::instance->CameraBotoesPainel(12);
    EXPECT_EQ(camera().parent()->name(), "Painel1");
    startTrip();
    EXPECT_EQ(MouseOrbitCamera::QEN_SelCamera, camExternaGiro);
}

TEST_F(Cameras, TheOrbitMovesEvenlyWhenFramesAndPhysicsStepsDoNotLineUp) {
    startTrip();
    selectDrive();
    hold(Key::Up);
    engine.advance(6);
    for (const int rate : {24, 144}) {
        Time::setFrameCap(rate);
        frames(3);
        for (int frame = 0; frame < 30; ++frame) {
            const Vec3 before = camera().position();
            frames(1);
            // Distance per frame times frames per second is the camera's speed: at 24 frames and
            // 12 units a second each frame should move 0.5. A camera that followed only the
            // physics steps would stand still in some frames and jump in others.
            EXPECT_NEAR(distance(before, camera().position()) * float(rate), bus().speedAbsoluta, 0.4f);
        }
    }
}

TEST_F(Cameras, TheJoystickRaisesTheOrbitNoHigherThanItsLimit) {
    startTrip();
    const Vec2 pad = whereIs("Joystick");
    touch(0, pad);
    // Finger 0 was never lifted, so this drags the stick far past its end instead of starting a
    // new touch.
    touch(0, pad + Vec2(0, 500));
    engine.advance(2);
    EXPECT_NEAR(camera().position().y - busObject().position().y, 10, 0.01f);
}

/// A wall behind the bus, low enough to look over and too high for that.
TEST_F(Cameras, TheOrbitSeesTheBusFromOutsideWhatStandsBehindIt) {
    startTrip();
    for (const float height : {4.0f, 30.0f}) {
        SCOPED_TRACE(height);
        Object& wall = Object::create("Wall");
        // The centre sits at half the height, so the wall stands on the ground: a height of 4
        // spans 0 to 4, six units behind the bus.
        wall.setPose(busObject().toWorldPoint({0, height / 2, -6}), busObject().rotation());
        wall.add<BoxCollider>().setSize({20, height, 0.5f});
        frames(2);
        const Vec3 sight = busObject().position() + kUp * 2.0f;
        const Vec3 toCamera = camera().position() - sight;
        const auto hit = Physics::raycast({sight, normalized(toCamera)}, length(toCamera), Physics::kDefaultRayLayers,
                                          Physics::Triggers::Ignore);
        EXPECT_FALSE(hit && &hit->collider->object() == &wall) << "behind the wall";
        // The ray ends at the camera's centre, so a wall face just beyond it would go unnoticed;
        // the small sphere catches that.
        EXPECT_TRUE(std::ranges::none_of(Physics::overlapSphere(camera().position(), 0.2f),
                                         [&](const Ref<Collider>& found) { return &found->object() == &wall; }))
            << "inside the wall";
        // Removed at once, or the next height would be tested with two walls in the same place.
        wall.destroyNow();
    }
}

TEST_F(Cameras, PlacingTheBusAddsNoDistance) {
    startTrip();
    type(Key::F4);
    MouseOrbitCamera::instance->pitchFreeCam = 10;
    hold(Key::W);
    engine.advance(0.5f);
    hold(Key::W, false);
    camera().setPosition({300, 20, 0});
    click("Place the bus here");
    engine.advance(4);
    // From height 20, a view pitched 10 degrees down meets the ground 20 / tan(10°) = 113.4 units
    // ahead.
    EXPECT_NEAR(busObject().position().z, 113, 2);
    // The bus has just jumped about 320 units (300 across, 113 ahead), none of which may count as
    // driven.
    EXPECT_LT(bus().distPercorridaTotal, 10);
}

TEST_F(Cameras, TheVehicleSwitcherWrapsAndToleratesAnEmptyList) {
    auto& switcher = Object::create("Camera").add<QENCameraTrocaVeiculo>();
    // The list is still empty here, so this press must do nothing rather than index into it.
    type(Key::Backspace);
    for (const char* name : {"a", "b"}) {
        switcher.ListaDeOnibus.emplace_back(Object::create(name));
        switcher.ListaDeOnibus.back()
            ->addChild("CamPos")
            .addChild("CabecaMotorista")
            .addChild("containerCamF1")
            .addChild("Motorista");
    }
    for (const char* expected : {"a", "b", "a"}) {
        type(Key::Backspace);
        // Switching parents the camera under the chosen bus, so the root of its hierarchy names
        // that bus. The third press shows the wrap from the last entry to the first.
        EXPECT_EQ(switcher.object().root().name(), expected);
        EXPECT_NE(shown("a"), shown("b"));
    }
}

TEST_F(Cameras, TheFrameRateSaturatesThroughALongPause) {
    startTrip();
    EXPECT_NEAR(FPSDisplayNovo::fps, Time::frameCap() > 0 ? Time::frameCap() : 60, 1);
    type(Key::Escape);
    frames(1200);
    EXPECT_GT(FPSDisplayNovo::fps, 0);
}

} // namespace

} // namespace vantor

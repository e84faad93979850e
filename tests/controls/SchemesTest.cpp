/*
 * Drives the bus with each control scheme in turn and checks the result on the road, not just the
 * input values. startWith stores the scheme, starts the trip and selects drive; the test then
 * feeds the device's input, and expectDrivesOffToTheRight lets five seconds pass and looks at
 * speed and heading. Further tests cover letting go, falling back and limiting, and the last one
 * checks the steering formulas without a trip.
 */
#include "controls/HudTest.h"
#include "controls/VirtualWheel.h"
#include "controls/canvas/Steering.h"
#include "platform/vehicle/modular/ModularDeviceInput.h"

namespace vantor {
namespace {

using Controls = QenMobileControls;

class Schemes : public HudTest {
protected:
    void startWith(int controlId, Rig rig = Rig::Automatic) {
        // Stored before the trip, as the scheme is picked up while the HUD loads.
        QenPrefs::SetInt("tipoControleIdSalvo", controlId);
        startTrip(rig);
        selectDrive();
    }

    void expectDrivesOffToTheRight() {
        engine.advance(5);
        EXPECT_GT(bus().speedkmh, 8);
        // The bus starts out facing 0, and the signed difference tells the sides apart: a heading
        // of 357 counts as -3, a turn to the left, and fails.
        EXPECT_GT(deltaAngle(0, busObject().euler().y), 3);
    }
};

TEST_F(Schemes, WithoutATouchScreenTheKeyboardDrivesAndBrakes) {
    startTrip();
    EXPECT_TRUE(shown("ComoPartir"));
    selectDrive();
    hold(Key::Up);
    hold(Key::Right);
    expectDrivesOffToTheRight();
    hold(Key::Up, false);
    hold(Key::Down);
    engine.advance(6);
    EXPECT_LT(bus().speedkmh, 0.5f);
    EXPECT_FALSE(shown("ComoPartir"));
}

TEST_F(Schemes, TheScreenWheelAndAPedalWorkUnderTwoFingers) {
    startWith(ControlId::kScreenWheel, Rig::Classic);
    const Vec2 hub = whereIs("Volante");
    touch(1, whereIs("Acelerador"));
    // Finger 0 goes round the hub in steps of 30 degrees, starting straight above it at angle 0
    // and moving to the right, as the wheel is turned by the change of angle. Finger 1 stays on
    // the pedal meanwhile.
    for (float angle = 0; angle <= 150; angle += 30)
        touch(0, hub + 100.0f * Vec2(std::sin(angle * kDegToRad), std::cos(angle * kDegToRad)));
    expectDrivesOffToTheRight();
    // The default full lock is 360 degrees, so a turn of 150 gives 150 / 360 = 0.417.
    EXPECT_NEAR(Controls::inputVolante, 150.0f / 360, 0.01f);
    lift(0);
    engine.advance(1);
    // Compared exactly: the released wheel has to arrive at the centre, not just come near it.
    EXPECT_EQ(Controls::inputVolante, 0);
}

TEST_F(Schemes, ArrowsAndAProgressivePedalThatSpringsBack) {
    QenPrefs::SetInt("usarAceleradorProgressivo", 1);
    startWith(ControlId::kScreenArrows);
    touch(0, whereIs("DirecaoDireita"));
    // Touches above the middle of the pedal, since its value depends on where the finger rests.
    touch(1, whereIs("AceleradorDinamico") + Vec2(0, 70));
    expectDrivesOffToTheRight();
    lift(1);
    engine.advance(0.25f);
    EXPECT_EQ(Controls::inputAcelerador, 0);
}

TEST_F(Schemes, Tilt) {
    startWith(ControlId::kTilt);
    Input::Feed::tilt({0.9f, -0.3f, 0});
    touch(0, whereIs("Acelerador"));
    expectDrivesOffToTheRight();
}

TEST_F(Schemes, Keypad) {
    startWith(ControlId::kKeypad);
    hold(Key::Keypad8);
    hold(Key::Keypad6);
    expectDrivesOffToTheRight();
    EXPECT_EQ(Controls::inputAcelerador, 0.8f);
}

TEST_F(Schemes, TheMouseLetsGoWhileAModifierIsHeld) {
    startWith(ControlId::kMouse);
    Input::Feed::mouseMove({960, 700});
    expectDrivesOffToTheRight();
    hold(Key::LeftAlt);
    frames(1);
    // Alt brings up the overlay, where the mouse is needed for clicking, so both inputs must drop
    // within a frame although the pointer has not moved.
    EXPECT_EQ(Controls::inputAcelerador, 0);
    EXPECT_EQ(Controls::inputVolante, 0);
}

TEST_F(Schemes, AGenericWheel) {
    VirtualWheel wheel;
    startWith(ControlId::kGenericWheel, Rig::Classic);
    // Nothing has been pressed yet, so a resting pedal axis must not be taken for braking.
    EXPECT_EQ(Controls::inputFreio, 0);
    wheel.set(VirtualWheel::kThrottle, -1);
    wheel.set(VirtualWheel::kSteering, 0.5f);
    expectDrivesOffToTheRight();
}

TEST_F(Schemes, AVendorWheelDrivesUnderTheParkingBrakeUntilAnotherSchemeIsChosen) {
    VirtualWheel wheel;
    startWith(ControlId::kThrustmasterWheel);
    ASSERT_TRUE(busObject().get<ModularDeviceInput>()->enabled());
    EXPECT_TRUE(bus().motorLigado);
    wheel.set(VirtualWheel::kThrottle, -1);
    wheel.set(VirtualWheel::kSteering, 0.5f);
    expectDrivesOffToTheRight();
    // Puts the brake on with the throttle still fully down; the brake has to win.
    type(Key::Period);
    engine.advance(6);
    EXPECT_LT(bus().speedkmh, 0.5f);
    type(Key::F1);
    click("Keyboard");
    frames(4);
    // The wheel still reports full throttle, so 0 means that its input no longer reaches the
    // vehicle.
    EXPECT_EQ(inputItem(InputData::Throttle), 0);
}

TEST_F(Schemes, AVendorWheelThatIsMissingFallsBackToTheNamedAxes) {
    startWith(ControlId::kLogitechWheel);
    Input::Feed::axis("Joy Steering Wheel", 0.5f);
    // No VirtualWheel exists in this test. On the named axis 1 is full throttle, whereas the
    // wheel's own axis uses -1.
    Input::Feed::axis("Joy Throttle", 1);
    expectDrivesOffToTheRight();
    // The fallback must not overwrite the player's choice, so the wheel works again once it is
    // connected.
    EXPECT_EQ(QenPrefs::GetInt("tipoControleIdSalvo", 0), ControlId::kLogitechWheel);
}

TEST_F(Schemes, APedalThatIsHiddenWhileHeldLetsGo) {
    startWith(ControlId::kScreenWheel);
    touch(0, whereIs("Acelerador"));
    touch(1, whereIs("Freio"));
    engine.advance(1);
    type(Key::Escape);
    // Pausing hides the pedals and resuming shows them again, while both fingers stay down and no
    // lift is ever sent. A pedal that waited for the lift would stay pressed.
    type(Key::Escape);
    frames(2);
    EXPECT_EQ(Controls::inputAcelerador, 0);
    EXPECT_EQ(Controls::inputFreio, 0);
}

TEST_F(Schemes, TheLimiterCutsTheThrottle) {
    startWith(ControlId::kKeyboard);
    bus().temLimitadorDeVelocidade = true;
    bus().speedLimit = 15;
    hold(Key::Up);
    engine.advance(15);
    // The throttle is held for much longer than it takes to reach 15, so without the limit the bus
    // would be well beyond the tolerance.
    EXPECT_NEAR(bus().speedkmh, 15, 2);
}

TEST(Steering, FollowsItsCurves) {
    constexpr float kFrame = 1.0f / 60;
    const TiltResponse tilt{2.529f, 0.017f, 5.11f, 90};
    EXPECT_NEAR(tiltSteering(0.5f, tilt, kFrame), 0.054f, 0.001f);
    EXPECT_NEAR(tiltSteering(-1, tilt, kFrame), -0.46f, 0.01f);
    // 0.01 lies inside the dead zone of 0.017 and must give exactly 0.
    EXPECT_EQ(tiltSteering(0.01f, tilt, kFrame), 0);
    // The maximum angle equals the dead zone here, so the range between them is empty; the result
    // must be 0 and not a division by zero.
    EXPECT_EQ(tiltSteering(0.5f, {0.3f, 0.3f, 5, 90}, kFrame), 0);
    EXPECT_NEAR(easedArrowSteering(0, 1, 15, kFrame), 0.008f, 0.0005f);
    // The larger setting is the softer one: in one frame 15 moves the steering by 0.008, and 1 by
    // 0.56.
    EXPECT_NEAR(easedArrowSteering(0, 1, 1, kFrame), 0.56f, 0.01f);

    int count = 0;
    // Counts the frames from full right to full left; 6 seconds are 360 of them. The loop ends
    // only if the steering really reaches -1 and does not merely approach it.
    for (float steering = 1; steering > -1; ++count) steering = keyboardSteering(steering, -1, 0.25f, 0.25f, kFrame);
    EXPECT_NEAR(float(count) * kFrame, 6, 0.05f);
}

} // namespace

} // namespace vantor

/*
 * Sends keys, touches, axes and typed text through the on-screen controls and checks what reaches
 * the vehicle underneath. Most tests start a trip, which picks the modular, manual or classic rig,
 * and then read the input items, the bus or the vehicle a few frames later, once the bridge
 * components have passed the input on. The gear force test builds a bare rig by hand instead.
 */
#include "controls/HudTest.h"
#include "controls/bridges/QenAeroSurface.h"
#include "controls/bridges/QenCanvasAeroSurface.h"
#include "controls/bridges/QenClassicoAlteraForcaBusao.h"
#include "platform/scene/Find.h"
#include "platform/ui/TextField.h"
#include "platform/vehicle/classic/ClassicVehicle.h"
#include "platform/vehicle/modular/ModularVehicle.h"
#include "sound/VehicleAudioQen.h"

namespace vantor {
namespace {

using Bridges = HudTest;

TEST_F(Bridges, TheParkingBrakeLocksTheBrakesButNotTheThrottle) {
    startTrip();
    selectDrive();
    hold(Key::Up);
    Input::Feed::axis("Jump", 0.5f);
    frames(4);
    // Input items are whole numbers up to 10000, so an axis at 0.5 reads as 5000.
    EXPECT_EQ(inputItem(InputData::Clutch), 5000);
    type(Key::Period);
    frames(4);
    EXPECT_EQ(inputItem(InputData::Brake), 10000);
    EXPECT_EQ(inputItem(InputData::Handbrake), 10000);
    // The axis is still held at 0.5, so the zero comes from the parking brake overriding it. The
    // throttle is left alone at its full 10000.
    EXPECT_EQ(inputItem(InputData::Clutch), 0);
    EXPECT_EQ(inputItem(InputData::Throttle), 10000);
}

TEST_F(Bridges, AfterStoppingTheEngineTheKeyNeedsTwoPresses) {
    startTrip();
    // Holds a button for a time, then waits two seconds so that the next press counts as a
    // separate one.
    const auto pressFor = [&](const char* button, float duration) {
        touch(0, whereIs(button));
        engine.advance(duration);
        lift(0);
        engine.advance(2);
    };
    ASSERT_TRUE(bus().motorLigado);
    pressFor("DesligaMotor", 0.2f);
    EXPECT_FALSE(bus().motorLigado);
    pressFor("LigaMotor", 3);
    // The first press is as long as the second and still leaves the engine off, so it is the
    // number of presses that counts.
    EXPECT_FALSE(bus().motorLigado);
    pressFor("LigaMotor", 3);
    EXPECT_TRUE(bus().motorLigado);
}

TEST_F(Bridges, ManualGearsFollowButtonsAndAnHPatternLever) {
    startTrip(Rig::Manual);
    EXPECT_FALSE(shown("MarchaD"));
    click("Manual3");
    frames(3);
    EXPECT_TRUE(shown("Manual3Ativo"));
    EXPECT_FALSE(shown("Manual3"));
    // With a wheel chosen, the gear follows the lever's position: 5 while it sits in the gate, 0
    // as soon as it leaves.
    canvas().EscolhaControlesAlterou(ControlId::kGenericWheel);
    for (const bool inGate : {true, false}) {
        Input::Feed::action("Manual Gear 5", inGate);
        frames(2);
        EXPECT_EQ(inputItem(InputData::ManualGear), inGate ? 5 : 0);
    }
}

TEST_F(Bridges, AModifierAndReturnStandTheBusUpright) {
    startTrip();
    // Lays the bus on its side, heading 40 degrees. Standing it up must remove the roll but keep
    // that heading.
    busObject().setPose({0, 1.4f, 0}, fromEuler({0, 40, 90}));
    hold(Key::LeftShift);
    type(Key::Return);
    engine.advance(4);
    EXPECT_GT(busObject().up().y, 0.99f);
    EXPECT_NEAR(busObject().euler().y, 40, 3);
}

TEST_F(Bridges, TheClassicThrottleIsSignedByTheSelectorAndDeadWithoutPower) {
    startTrip(Rig::Classic);
    EXPECT_FALSE(shown("LigaMotor"));
    hold(Key::Up);
    // The throttle key stays down throughout, so only the selector changes the sign. B comes last,
    // right after M gave 1, so its zero can only come from the power being cut.
    for (const auto& [key, throttle] : {std::pair{Key::R, -1.0f}, {Key::N, 0.0f}, {Key::M, 1.0f}, {Key::B, 0.0f}}) {
        type(key);
        frames(2);
        EXPECT_EQ(busObject().get<ClassicVehicle>()->throttleInput, throttle);
    }
}

TEST_F(Bridges, GearForcesKeepTheirValuesForAGearOutsideTheTables) {
    Object& rig = Object::create("Rig");
    auto& vehicle = rig.add<ClassicVehicle>();
    vehicle.maxDriveForce = 10000;
    auto& audio = rig.add<VehicleAudioQen>();
    // The component is here only to hold m_gear, which the loop sets by hand.
    audio.setEnabled(false);
    rig.add<QenClassicoAlteraForcaBusao>();
    // Gear 0 triples the base force of 10000 and gear 3 gives one and a half times. Gears -1 and 7
    // then keep the 15000 that gear 3 left, so the order of the rows matters.
    for (const auto& [gear, force] : {std::pair{0, 30000.0f}, {3, 15000.0f}, {-1, 15000.0f}, {7, 15000.0f}}) {
        audio.m_gear = gear;
        frames(1);
        EXPECT_EQ(vehicle.maxDriveForce, force);
    }
}

TEST_F(Bridges, TheAeroPanelAppliesBothNumbersOrNeither) {
    startTrip();
    auto& surface = busObject().add<QenAeroSurface>();
    type(Key::Pause);
    const auto enter = [&](const char* field, const char* text) {
        click(field);
        Input::Feed::text(text);
        type(Key::Return);
    };
    enter("Comando", "aero");
    // A decimal comma is accepted: "0,4" is read as 0.4.
    enter("Arrasto", "0,4");
    click("AeroAplicar");
    // Only the drag has been entered so far, so applying must leave it at its former value of 1.
    EXPECT_EQ(surface.dragCoefficient, 1);
    enter("Sustentacao", "2");
    click("AeroAplicar");
    // The drag typed earlier is still in its field, so adding the second number is enough for both
    // to take effect.
    EXPECT_EQ(surface.dragCoefficient, 0.4f);
    EXPECT_EQ(surface.downforceCoefficient, 2);
}

} // namespace

} // namespace vantor

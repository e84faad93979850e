/*
 * Runs trips on the game's registered maps and buses instead of the small built ones, to catch
 * what only full content shows. Each test stores a start point or control scheme where it needs
 * one, loads a map by name, waits some seconds for the bus, and then drives or switches through
 * the same keys and clicks a player uses. Driving off is the common proof that a bus is usable
 * after a change of line or vehicle.
 */
#include "bus/QENControlesBus.h"
#include "content/Content.h"
#include "content/core/Preload.h"
#include "controls/QenMobileControls.h"
#include "controls/VirtualWheel.h"
#include "controls/cameras/MouseOrbitCamera.h"
#include "core/QenPrefs.h"
#include "platform/scene/Find.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Dropdown.h"
#include "platform/vehicle/modular/ModularDeviceInput.h"
#include "support/UiTest.h"

namespace vantor {
namespace {

/// The HUD over the game's own maps and buses.
class RealTrip : public UiTest {
protected:
    RealTrip() {
        registerContent();
        addGameServices();
    }

    void expectDrivesOff(QENControlesBus& bus) {
        // The brake key is a toggle, and after a change of line the brake may be in either state.
        if (bus.freioDeMaoAtivado) type(Key::Period);
        type(Key::M);
        hold(Key::Up);
        engine.advance(3);
        hold(Key::Up, false);
        EXPECT_GT(bus.speedkmh, 4);
        // No bus gets this fast in three seconds of driving, so a higher speed means that it is
        // dropping through the map.
        EXPECT_LT(bus.speedkmh, 30) << "falling";
    }
};

TEST_F(RealTrip, ChangingLineOverAndOverLeavesADrivableBus) {
    QenPrefs::SetString("mapa", "Valverde");
    QenPrefs::SetString("entrypoint", "101C-10 TP");
    QenPrefs::SetString("tileQueTemOEntryPoint", "0x0");
    Scenes::load("Valverde");
    engine.advance(8);
    const auto canvas = QenMobileControls::instance;
    const std::vector<std::string> lines = canvas->dropEntrypoints->options();
    // Guards the indexing below and makes sure that the last line is a different one from the
    // first ones used.
    ASSERT_GT(lines.size(), 4u);
    click("Extras");
    // Comes back to lines[1] at the end, so one line is also chosen a second time after others
    // have been loaded.
    for (const std::string& line : {lines[1], lines[2], lines.back(), lines[1]}) {
        SCOPED_TRACE(line);
        click("dropEntrypoints");
        click(line);
        engine.advance(5);
        EXPECT_FALSE(canvas->telaAguarde->activeSelf());
        EXPECT_FALSE(log.has("Faltou o entrypoint"));
        // The bus is fetched again for each line, because a change may replace it; the canvas
        // stays the same throughout.
        expectDrivesOff(*canvas->scriptControlesBus);
    }
}

TEST_F(RealTrip, AVendorWheelObeysTheParkingBrakeTheDoorInterlockAndTheIgnition) {
    // Created before the map loads, so that the wheel is already there when the scheme looks for
    // it.
    VirtualWheel wheel;
    QenPrefs::SetInt("tipoControleIdSalvo", ControlId::kLogitechWheel);
    QenPrefs::SetString("entrypoint", "TREINAMENTO");
    Scenes::load("Curvas Teste 2");
    engine.advance(8);
    QENControlesBus& bus = *QenMobileControls::instance->scriptControlesBus;
    // Without the device input the wheel would do nothing, and the checks that the bus stands
    // still would pass for no reason.
    ASSERT_TRUE(bus.object().get<ModularDeviceInput>()->enabled());
    ASSERT_TRUE(bus.freioDeMaoAtivado);
    type(Key::M);
    // -1 is the pedal fully down and 1 fully up. It stays down through the next steps, so only the
    // brake and the door hold the bus.
    wheel.set(VirtualWheel::kThrottle, -1);
    engine.advance(3);
    EXPECT_LT(bus.speedkmh, 0.1f) << "parked";
    type(Key::F5);
    engine.advance(1);
    // The brake is now off with the throttle down, which leaves the open door as the one thing
    // that can stop the bus.
    type(Key::Period);
    engine.advance(3);
    EXPECT_LT(bus.speedkmh, 0.1f) << "with a door open";
    // Closing the door is enough to set off; the pedal does not have to be released first.
    type(Key::F5);
    engine.advance(5);
    EXPECT_GT(bus.speedkmh, 5);

    wheel.set(VirtualWheel::kThrottle, 1);
    type(Key::Period);
    // Throttle up, brake on and neutral, so that the engine can be stopped and started without the
    // bus moving.
    type(Key::N);
    const auto holdIgnition = [&] {
        hold(Key::K);
        engine.advance(3);
        hold(Key::K, false);
        engine.advance(1);
    };
    hold(Key::LeftCtrl);
    // With Ctrl held, the ignition key stops the running engine.
    holdIgnition();
    hold(Key::LeftCtrl, false);
    EXPECT_FALSE(bus.motorLigado);
    // Toggles the power off, so the attempt that follows must fail; the same key below brings it
    // back.
    type(Key::B);
    holdIgnition();
    EXPECT_FALSE(bus.motorLigado) << "with no power";
    type(Key::B);
    holdIgnition(); // The first turn of the key only switches on.
    holdIgnition();
    EXPECT_TRUE(bus.motorLigado);
}

TEST_F(RealTrip, BackspaceHandsTheControlsToTheNextBus) {
    Scenes::load("testeTrocaVeiculo");
    engine.advance(4);
    type(Key::Backspace);
    engine.advance(2);
    // The orbit camera follows the bus in use, so its target tells which one the switch chose.
    const Ref<Object> bus = MouseOrbitCamera::instance->Target;
    EXPECT_EQ(bus->name(), "t07");
    expectDrivesOff(*bus->get<QENControlesBus>());
}

TEST_F(RealTrip, TheMonitorWallRunsWithoutAFault) {
    QenPrefs::SetString("entrypoint", "TREINAMENTO");
    Scenes::load("Tests for mods");
    engine.advance(6);
    // The six seconds of running are the real test; finding this object shows that the map was
    // actually built.
    EXPECT_TRUE(findObject("Look at bus camera"));
}

} // namespace

} // namespace vantor

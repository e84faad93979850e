/*
 * Loads one built-in bus scene at a time and works it through the static inputs of the mobile
 * controls. Those inputs keep their values until the next `drive`, which sets all three and then
 * runs the clock. `load` fills `bus` and `doors`, so the helpers that read them need it first.
 */
#include "support/BusTest.h"

#include "content/buses/Buses.h"
#include "controls/QenMobileControls.h"
#include "controls/bridges/ModularInputQen.h"
#include "core/QENCONTROL.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Find.h"
#include "platform/scene/Scenes.h"
#include "support/Ground.h"

namespace vantor {

BusTest::BusTest() {
    registerBuses();
    addGround();
    QENCONTROL::usarNovoAutomatico = true;
    QENCONTROL::allowGameInput = true;
}

void BusTest::unload() {
    // `exchange` empties the name, so a second call unloads nothing.
    if (!scene_.empty()) Scenes::unload(std::exchange(scene_, {}));
    drive(0, 0, 0, 0.05f);
}

void BusTest::load(const std::string& code) {
    unload();
    scene_ = code;
    const LoadOperation loading = Scenes::loadAdditive(code);
    while (!loading.done()) frames(1);
    frames(1);
    bus = findTagged("Player")->get<QENControlesBus>();
    doors = bus->scritptPortas;
}

void BusTest::loadReadyToGo(const std::string& code) {
    load(code);
    engine.advance(5.2f);
    if (bus->freioDeMaoAtivado) bus->ClicouFreioDeMao();
    if (bus->ehCambioManual) {
        bus->scriptInputModular->TocaMarcha2();
    } else {
        bus->ClicouMarchaD();
    }
}

void BusTest::drive(float throttle, float brake, float steering, float seconds) {
    QenMobileControls::inputAcelerador = throttle;
    QenMobileControls::inputFreio = brake;
    QenMobileControls::inputVolante = steering;
    engine.advance(seconds);
}

void BusTest::accelerateTo(float kmh) {
    // Tries for 900 tenths of a second, 90 s, before the check fails.
    for (int i = 0; i < 900 && bus->speedkmh < kmh; ++i) drive(1, 0, 0, 0.1f);
    ASSERT_GE(bus->speedkmh, kmh);
    drive(0, 0, 0, 0);
}

void BusTest::stop() {
    // Tries for 20 s at most. The brake stays on afterwards, until the next `drive`.
    for (int i = 0; i < 40 && !bus->tahParado; ++i) drive(0, 0.9f, 0, 0.5f);
    ASSERT_TRUE(bus->tahParado);
}

void BusTest::tap(std::string_view action) {
    Input::Feed::action(action, true);
    // The press and the release each get frames of their own, so that both are seen.
    frames(1);
    Input::Feed::action(action, false);
    frames(2);
}

bool BusTest::glows(const BusLamp& lamp, BusVariant variant) {
    return lamp.material[variant]->emissionColor != Color::black();
}

bool BusTest::shown(const Ref<Renderer>& renderer) { return renderer->enabled() && renderer->object().active(); }

} // namespace vantor

#pragma once

#include "bus/QENControlesBus.h"
#include "bus/doors/QENCtrlPortasPeds.h"
#include "support/EngineTest.h"

namespace vantor {

/// A built-in bus on level ground, with no canvas: a test works the pedals through `drive`.
class BusTest : public EngineTest {
protected:
    BusTest();

    /// Replaces the bus, and lets its start step run.
    void load(const std::string& code);
    /// Also waits for the engine, releases the parking brake and selects a forward gear.
    void loadReadyToGo(const std::string& code);
    void unload();
    void drive(float throttle, float brake, float steering, float seconds);
    void accelerateTo(float kmh);
    void stop();
    void tap(std::string_view action);

    static bool glows(const BusLamp& lamp, BusVariant variant = Completo);
    static bool shown(const Ref<Renderer>& renderer);

    Ref<QENControlesBus> bus;
    Ref<QENCtrlPortasPeds> doors;

private:
    std::string scene_;
};

} // namespace vantor

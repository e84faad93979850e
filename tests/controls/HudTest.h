#pragma once

#include "bus/QENControlesBus.h"
#include "controls/QenMobileControls.h"
#include "core/QenPrefs.h"
#include "support/UiTest.h"

namespace vantor {

/// The real HUD and bus loader over a bare map, with a bus that is only its rig and its controllers.
class HudTest : public UiTest {
protected:
    enum class Rig { Automatic, Manual, Classic };

    HudTest();
    /// Until the wait screen has gone and the engine runs.
    void startTrip(Rig rig = Rig::Automatic, bool tiled = false);
    /// Only asks for the map.
    void loadTrip(Rig rig = Rig::Automatic, bool tiled = false);
    void selectDrive();
    bool shown(std::string_view name) const;

    QenMobileControls& canvas() const { return *QenMobileControls::instance; }
    QENControlesBus& bus() const { return *canvas().scriptControlesBus; }
    Object& busObject() const { return *canvas().busaoJogador; }
    int inputItem(int item) const;
};

} // namespace vantor

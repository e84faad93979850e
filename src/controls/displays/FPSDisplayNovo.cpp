/*
 * Measures the frame rate into the static fps each frame, and shows it with the speed on a canvas
 * that the Menu key toggles. The choice is read from the preferences on creation and written back
 * on destruction.
 */
#include "controls/displays/FPSDisplayNovo.h"

#include "bus/QENControlesBus.h"
#include "controls/QenMobileControls.h"
#include "core/QenPrefs.h"
#include "platform/input/Input.h"
#include "platform/ui/Label.h"

namespace vantor {

void FPSDisplayNovo::onCreate() {
    instance = this;
    mostrarFPSNovo = QenPrefs::GetInt("mostrarFPSNovo", 1) == 1;
}

void FPSDisplayNovo::onFrame() {
    rate_.sample();
    fps = rate_.perSecond();
    if (Input::released(Key::Menu)) mostrarFPSNovo = !mostrarFPSNovo;
    // Hiding comes before the pause test, so it works during a pause, while showing the canvas
    // again waits until the pause ends.
    if (!mostrarFPSNovo) return setActive(canvasFPSNovo, false);
    if (QenMobileControls::taPausado) return;
    setActive(canvasFPSNovo, true);
    if (txtFPS) txtFPS->text = std::to_string(fps);
    if (txtVelocidade && temCtrlBus && ctrlBus) txtVelocidade->text = std::to_string(truncateToInt(ctrlBus->speedkmh));
}

void FPSDisplayNovo::onDestroy() {
    SalvaFPSNovo();
    instance = nullptr;
}

void FPSDisplayNovo::SalvaFPSNovo() { QenPrefs::SetInt("mostrarFPSNovo", mostrarFPSNovo ? 1 : 0); }

} // namespace vantor

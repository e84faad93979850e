/*
 * Each frame hides the display while the air conditioning is off and, with the inside camera in
 * use, shows it and refreshes its text.
 */
#include "bus/parts/QenDotMatrix.h"

#include "bus/QENControlesBus.h"
#include "core/QENCONTROL.h"
#include "platform/files/Log.h"
#include "platform/scene/Object.h"
#include "platform/ui/dotmatrix/DotMatrix.h"

namespace vantor {

namespace {

std::string readingOf(const BusClimate& climate) {
    // The target wins if both flags are set. Fan level 2 reads "u2", and 23.9 degrees inside is
    // cut to "23", not rounded.
    if (climate.arCondicionadoTelaMostraAlvo) return std::to_string(climate.temperaturaAlvo);
    if (climate.arCondicionadoTelaMostraVelocidade) return "u" + std::to_string(climate.arCondicionadoNivelVentilador);
    return std::to_string(truncateToInt(climate.temperaturaInterna));
}

} // namespace

void QenDotMatrix::onStart() {
    if (scriptMatrixAr) return;
    Log::info("Bugou o GetController da matrix do ar condicionado!");
    object().destroy();
}

void QenDotMatrix::onFrame() {
    if (!scriptCtrlsBus || !scriptMatrixAr) return;
    if (!scriptCtrlsBus->arCondicionadoLigado) {
        setActive(objMatrixAr, false);
    } else if (QENCONTROL::ehCameraInterna) {
        setActive(objMatrixAr, true);
        const std::string reading = readingOf(*scriptCtrlsBus);
        // Writes to the matrix only when the reading changes, not every frame.
        if (reading != scriptMatrixAr->text()) scriptMatrixAr->setText(reading);
    }
}

} // namespace vantor

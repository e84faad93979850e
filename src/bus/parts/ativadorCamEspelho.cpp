/*
 * Lets a mirror camera draw only on some frames, by counting them.
 */
#include "bus/parts/ativadorCamEspelho.h"

#include "core/QENCONTROL.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"

namespace vantor {

void ativadorCamEspelho::onCreate() {
    cameraDoEspelhoAtual = object().get<Camera>();
    if (!cameraDoEspelhoAtual || !QENCONTROL::otimizarEspelhos) destroy();
}

void ativadorCamEspelho::onFrame() {
    const bool due = contadorFrames >= (ehEspelhoImportante ? 2 : 3);
    if (cameraDoEspelhoAtual) cameraDoEspelhoAtual->setEnabled(due);
    // Restarting at 1 counts the frame just drawn: with a limit of 3 it runs 1, 2, 3, 1.
    contadorFrames = due ? 1 : contadorFrames + 1;
}

} // namespace vantor

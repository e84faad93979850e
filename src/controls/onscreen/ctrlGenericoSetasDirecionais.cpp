/*
 * Calls ClicouSeta in each frame while the arrow is held, and shows or hides the arrow to suit the
 * selected camera. Nothing happens until QenMobileControls has an instance.
 */
#include "controls/onscreen/ctrlGenericoSetasDirecionais.h"

#include "controls/QenMobileControls.h"
#include "controls/cameras/MouseOrbitCamera.h"
#include "platform/ui/Image.h"

namespace vantor {

void ctrlGenericoSetasDirecionais::onFrame() {
    if (!QenMobileControls::instance) return;
    if (mostrarSoNaCamInterna)
        showFace(MouseOrbitCamera::QEN_SelCamera == ZipoCamera::camInterna);
    else if (mostrarSoNaCamLivre)
        showFace(MouseOrbitCamera::QEN_SelCamera == ZipoCamera::camExternaLivre);
    if (tahApertando) QenMobileControls::instance->ClicouSeta(direcaoSeta);
}

/// The object itself stays active, to notice the next change of mode.
void ctrlGenericoSetasDirecionais::showFace(bool visible) {
    const auto ctrlSeta = object().get<Image>();
    // Stops here when nothing changes, so the icons are switched only together with the image.
    if (!ctrlSeta || ctrlSeta->enabled() == visible) return;
    ctrlSeta->setEnabled(visible);
    for (const auto& icon : object().children()) icon->setActive(visible);
}

} // namespace vantor

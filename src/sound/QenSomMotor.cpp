/*
 * Matches the layer's camera setting against the camera now selected; internalCam covers both the
 * driver's views and the camSalao view.
 */
#include "sound/QenSomMotor.h"

#include "controls/cameras/MouseOrbitCamera.h"

namespace vantor {

bool QenSomMotor::heardByCamera() const {
    using enum ZipoCamera;
    if (typeCam == whenToPlay::allCams) return true;
    switch (MouseOrbitCamera::QEN_SelCamera) {
    case camInterna:
    case camBotoesPainel: return typeCam == whenToPlay::driverCam || typeCam == whenToPlay::internalCam;
    case camSalao: return typeCam == whenToPlay::passengerCam || typeCam == whenToPlay::internalCam;
    case camExternaGiro:
    case camExternaLivre:
    case camExternaMouseLivre: return typeCam == whenToPlay::externalCam;
    }
    // A camera value without a case leaves the layer audible.
    return true;
}

} // namespace vantor

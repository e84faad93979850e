/*
 * Holding an arrow puts its side, -1 or 1, into the shared steering input, and letting go puts
 * back 0.
 */
#include "controls/onscreen/SteeringArrow.h"

#include "controls/QenMobileControls.h"

namespace vantor {

void SteeringArrow::PressEvent() { QenMobileControls::inputVolanteTemp = side_; }

void SteeringArrow::ReleaseEvent() { QenMobileControls::inputVolanteTemp = 0; }

void SteeringArrow::onEnable() {
    if (QenMobileControls::tipoControleEscolhido != tdsControles::setasNaTela) object().setActive(false);
}

} // namespace vantor

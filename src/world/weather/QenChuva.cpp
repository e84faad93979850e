/*
 * Keeps the rain and snow at the main camera and switches their particle objects by the weather
 * state in QENCONTROL.
 */
#include "world/weather/QenChuva.h"

#include "core/QENCONTROL.h"
#include "world/CameraDistance.h"

namespace vantor {

void QenChuva::onStart() {
    if (!QENCONTROL::UsarCeuDinamico()) return;
    for (const Ref<Object>& sound : somDesativarComCeuDinamico) {
        if (sound) sound->destroy();
    }
}

void QenChuva::onFrame() {
    object().setPosition(mainCameraPosition());
    const int kind = QENCONTROL::TahChovendo ? QENCONTROL::TipoChuva : 0;
    // Dry weather has kind 0 and goes on, which turns all three sets off. Rain of a kind outside 1
    // to 3 stops here, and the sets stay as they were.
    if (QENCONTROL::TahChovendo && (kind < 1 || kind > 3)) return;
    setActive(chuvaLeve, kind == 1);
    setActive(chuvaMedia, kind == 2);
    setActive(chuvaPesada, kind == 3);
}

void qenNeve::onStart() {
    if (!QENCONTROL::usarParticulasCenario || (deletarAoUsarCeuDinamico && QENCONTROL::UsarCeuDinamico()))
        object().destroy();
}

void qenNeve::onFrame() {
    if (usarComCeuDinamicoAoNevar) setActive(particulas, QENCONTROL::TahNevando);
    object().setPosition(mainCameraPosition() + kUp * yOffset);
}

} // namespace vantor

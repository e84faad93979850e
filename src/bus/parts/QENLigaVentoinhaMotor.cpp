/*
 * Drives the fan from one counter that climbs while the bus moves and falls while it stands.
 */
#include "bus/parts/QENLigaVentoinhaMotor.h"

#include "bus/QENControlesBus.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Random.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"

namespace vantor {

void QENLigaVentoinhaMotor::onCreate() {
    if (!scriptControlesBus) scriptControlesBus = object().get<QENControlesBus>();
    // Varies the delay from bus to bus: the default 120 s becomes 84 to 156 s.
    tempoPraLigarAVentoinha *= Random::range(0.7f, 1.3f);
    if (ventoinha) ventoinha->setEnabled(false);
}

void QENLigaVentoinhaMotor::onFrame() {
    constexpr float kDrivingKmh = 2;
    if (!scriptControlesBus || !ventoinha) return;
    // Nothing caps the climb, so 300 s of driving takes 300 s of standing to run down.
    contadorTempoBusAndando += scriptControlesBus->speedkmh >= kDrivingKmh ? Time::delta() : -Time::delta();
    if (contadorTempoBusAndando < 0) {
        contadorTempoBusAndando = 0;
        ventoinha->setEnabled(false);
    } else if (contadorTempoBusAndando >= tempoPraLigarAVentoinha) {
        ventoinha->setEnabled(true);
    }
}

} // namespace vantor

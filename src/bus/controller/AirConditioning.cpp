/*
 * Runs the air conditioning: the click handlers switch the power, step the target and cycle the
 * fan, while ProcessaArCondicionado reads the keys and then lets the cabin temperature drift. The
 * fan level picks the drift rate, and the power state picks whether the drift heads for the chosen
 * target or for the natural cabin temperature.
 */
#include "bus/QENControlesBus.h"

#include <algorithm>

#include "controls/QenInputConstants.h"
#include "core/QENCONTROL.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"

namespace vantor {

namespace {

constexpr int kColdest = 15;
constexpr int kWarmest = 28;
constexpr int kFanLevels = 3;
constexpr float kDriftByFanLevel[kFanLevels] = {0.005f, 0.01f, 0.03f}; ///< Degrees a second.
constexpr float kWidestGap = 15;                                       ///< Between the cabin and the air outside.

} // namespace

float QENControlesBus::naturalCabinTemperature() { return QENCONTROL::temperaturaExterna + 3; }

void QENControlesBus::ClicouLigaDesligaArCondicionado() {
    if (onibusLigado) TocaSom(ASsomBeepGenerico);
    // With the bus off this yields false whatever the old state, so the press ends in the shutdown
    // path and the fan level returns to 0.
    arCondicionadoLigado = onibusLigado && !arCondicionadoLigado;
    if (!arCondicionadoLigado) DesligaArCondicionadoAgora();
}

void QENControlesBus::DesligaArCondicionadoAgora() {
    arCondicionadoLigado = false;
    setFanLevel(0);
}

void QENControlesBus::setFanLevel(int level) {
    arCondicionadoNivelVentilador = level;
    chooseFanSound(level);
}

void QENControlesBus::stepTargetTemperature(int degrees) {
    if (!arCondicionadoLigado) return;
    TocaSom(ASsomBeepGenerico);
    temperaturaAlvo = std::clamp(temperaturaAlvo + degrees, kColdest, kWarmest);
    arCondicionadoTelaMostraAlvo = true;
    arCondicionadoTelaMostraVelocidade = false;
    // Each press restarts the three seconds. Otherwise, after presses at 0 s and 2 s, the first
    // timer would hide the target at 3 s, one second after the last press.
    cancelTimer("ResetaArCondTelaAlvo");
    startTimer("ResetaArCondTelaAlvo", 3, [this] { arCondicionadoTelaMostraAlvo = false; });
}

void QENControlesBus::ClicouArCondicionadoVentilador() {
    // A fan press also switches the unit on, and the second test catches a bus without power.
    // Since switching off left level 0, such a press goes straight on to level 1; later ones go 2,
    // 0, 1.
    if (!arCondicionadoLigado) ClicouLigaDesligaArCondicionado();
    if (!arCondicionadoLigado || !temSomArCondicionado1 || !temSomArCondicionado2) return;
    TocaSom(ASsomBeepGenerico);
    setFanLevel((arCondicionadoNivelVentilador + 1) % kFanLevels);
    arCondicionadoTelaMostraAlvo = false;
    arCondicionadoTelaMostraVelocidade = true;
    cancelTimer("ResetaArCondTelaVelocidade");
    startTimer("ResetaArCondTelaVelocidade", 0.8f, [this] { arCondicionadoTelaMostraVelocidade = false; });
}

void QENControlesBus::ProcessaArCondicionado() {
    if (Input::held(QenInputConstants::strAirConditioning)) {
        if (Input::released(Key::Digit1)) {
            ClicouLigaDesligaArCondicionado();
        } else if (Input::released(Key::Digit5)) {
            ClicouArCondicionadoTemperaturaDown();
        } else if (Input::released(Key::Digit6)) {
            ClicouArCondicionadoTemperaturaUp();
        } else if (Input::released(Key::Digit9)) {
            ClicouArCondicionadoVentilador();
        }
    }
    // Set before AjustaTemperatura, which reads it. At level 0 a degree takes 200 seconds, at
    // level 1 100 seconds.
    velocidadeAjusteTemperatura = kDriftByFanLevel[std::clamp(arCondicionadoNivelVentilador, 0, kFanLevels - 1)];
    if (!arCondicionadoLigado) temperaturaInternaNatural = naturalCabinTemperature();
    AjustaTemperatura(arCondicionadoLigado ? float(temperaturaAlvo) : temperaturaInternaNatural);
}

/// Compares whole degrees, as the display shows them.
void QENControlesBus::AjustaTemperatura(float target) {
    // Truncation ends the drift once the whole degrees match: with a target of 22, cooling stops
    // just under 23, while warming runs up to 22.
    const float shown = std::trunc(temperaturaInterna);
    if (target != shown) temperaturaInterna += sign(target - shown) * velocidadeAjusteTemperatura * Time::delta();
    const float outside = QENCONTROL::temperaturaExterna;
    // The outside air limits what the unit can reach: at 35 degrees outside the cabin stays within
    // 20 to 50, so a target of 18 is never met.
    temperaturaInterna = clamp(temperaturaInterna, outside - kWidestGap, outside + kWidestGap);
}

} // namespace vantor

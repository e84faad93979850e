/*
 * Each component here decides from a random draw whether scenery shows or sounds. Most draw once
 * in `onCreate` and destroy their own object on a losing draw, so the outcome lasts as long as the
 * object. The broken bus switches another object instead, and the idle sound draws again at each
 * enabling.
 */
#include "world/activation/Chances.h"

#include "core/QENCONTROL.h"
#include "platform/audio/AudioSource.h"
#include "platform/files/Log.h"
#include "platform/math/Random.h"

namespace vantor {

void ApareceDeVezEmNunca::onCreate() {
    const int draw = Random::range(0, numeroMaximo);
    Log::info("{} sorteio: {}", object().name(), draw);
    // With the defaults, draws 0 to 100 keep the object.
    if (draw > soFicaSeForMenorQue) object().destroy();
}

void desativaAleatoriamente::onCreate() {
    if (Random::range(0, 100) > chanceDeAparecerEm100) object().destroy();
}

void SchornsteinRauch::onCreate() {
    if (Random::range(0, 8) < 2) object().destroy();
}

void QenBusaoQuebrado::onCreate() {
    // The static flag is shared by all instances, so once one bus has shown, later ones stay
    // hidden whatever they draw.
    const bool shown = Random::range(0, 101) < chanceDeAparecerEm100 && !JaMostrouBusaoQuebradoHj;
    JaMostrouBusaoQuebradoHj |= shown;
    Log::info("{} aparece: {}", object().name(), Log::flag(shown));
    setActive(objPraAtivar, shown);
}

void AtivaDesativaSomIdleEstacionado::onCreate() { ass = object().get<AudioSource>(); }

void AtivaDesativaSomIdleEstacionado::onEnable() {
    constexpr float kIdlingPercent = 40;
    if (ass) ass->setEnabled(QENCONTROL::usarSomAmbiente && Random::range(0.0f, 100.0f) <= kIdlingPercent);
}

void AtivaDesativaSomIdleEstacionado::onDisable() {
    if (ass) ass->setEnabled(false);
}

} // namespace vantor

/*
 * Plays a list of clips in turn from a timer that runs only while the component is enabled.
 */
#include "world/props/SomTerminal.h"

#include "core/QENCONTROL.h"
#include "platform/math/Random.h"

namespace vantor {

void SomTerminal::onCreate() {
    if (!QENCONTROL::usarSomAmbiente) return object().destroy();
    ass = object().get<AudioSource>();
}

void SomTerminal::onEnable() {
    repeatTimer("TocaSom", Random::range(10.0f, 30.0f), intervalo, [this] { TocaSom(); });
}

void SomTerminal::TocaSom() {
    // The size check also keeps an empty list from reaching the modulo by zero below.
    if (!ass || ass->isPlaying() || idAtual >= int(sons.size())) return;
    ass->playOneShot(sons[idAtual]);
    idAtual = (idAtual + 1) % int(sons.size());
}

} // namespace vantor

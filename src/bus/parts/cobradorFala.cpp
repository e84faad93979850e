/*
 * Plays a randomly picked clip through the conductor's source, or only logs the signal when the
 * source or clips are missing.
 */
#include "bus/parts/cobradorFala.h"

#include "platform/audio/AudioSource.h"
#include "platform/files/Log.h"
#include "platform/math/Random.h"

namespace vantor {

void cobradorFala::tocaSomCobrador() {
    Log::info("Cobrador bateu o aviso");
    if (!somFonte || sonsCobradorFechouBarulhos.empty()) return;
    somFonte->clip = Random::shared().pick(sonsCobradorFechouBarulhos);
    somFonte->playOneShot(somFonte->clip);
}

} // namespace vantor

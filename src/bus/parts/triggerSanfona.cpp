/*
 * Casts a short ray each frame to learn whether the bellows touch something, and swells or fades
 * the scraping loop to match.
 */
#include "bus/parts/triggerSanfona.h"

#include "bus/QENControlesBus.h"
#include "platform/audio/AudioSource.h"
#include "platform/files/Log.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"

namespace vantor {

void triggerSanfona::onCreate() {
    if (ASsomSanfonaRaspando) return;
    Log::error("Faltou add o som raspando no trigger da sanfona!");
    destroy();
}

void triggerSanfona::onFrame() {
    constexpr float kSwellPerSecond = 2;
    constexpr float kFadePerSecond = 0.3f;
    constexpr float kLoudestFromKmh = 20;
    if (!ASsomSanfonaRaspando || !scriptQenCtrlBus) return;
    podeTocar =
        bool(Physics::raycast({object().position(), dir}, dist, Physics::kDefaultRayLayers, Physics::Triggers::Ignore));
    const float volumeTemp =
        ASsomSanfonaRaspando->volume + (podeTocar ? kSwellPerSecond : -kFadePerSecond) * Time::delta();
    // While fading, the source stays enabled until its volume runs out, so the scrape does not cut
    // off abruptly.
    if (podeTocar || volumeTemp <= 0) ASsomSanfonaRaspando->setEnabled(podeTocar);
    // The speed sets the ceiling: 10 km/h allows 0.5, and a standing bus is silent even while
    // touching.
    ASsomSanfonaRaspando->volume = clamp(volumeTemp, 0, clamp01(scriptQenCtrlBus->speedkmh / kLoudestFromKmh));
}

} // namespace vantor

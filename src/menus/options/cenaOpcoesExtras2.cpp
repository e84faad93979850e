#include "menus/options/cenaOpcoesExtras2.h"

#include "core/QENCONTROL.h"

namespace vantor {

SettingLinks cenaOpcoesExtras2::settings() const {
    return {
        {tgInverterEmbreagemAceleraThrustmaster, "inverterAceleradorEEmbreagemT", false},
        {tgUseTurboAudioSource, "useTurboAudio", false},
        {tgUsarCamera2, "usarCamera2", false},
        {tgUsarFreioSimplesBT5, "tgUsarFreioSimplesBT5", false},
        {tgUsarNovoAutomatico, "usarNovoAutomatico", true},
        {tgESC, "usarESC", true},
        {tgASR, "usarASR", true},
        {tgTCS, "usarTCS", true},
        {tgABS, "usarABS", true},
        {tgSteeringHelp, "usarSteeringHelp", true},
        {tgCarregarTilesContinuamente, "carregarTilesContinuamente", true},
        {sliderMultiplicadorFreio, "multiplicadorFreioVolante", 1.0f},
    };
}

void cenaOpcoesExtras2::afterShowing() {
    tgUsarCamera2->setOn(false);
    if (!QENCONTROL::ehRodoviario) return;
    lockAt(*tgUsarNovoAutomatico, true);
    lockAt(*tgCarregarTilesContinuamente, true);
}

} // namespace vantor

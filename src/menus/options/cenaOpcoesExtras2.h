#pragma once

#include "menus/options/OptionScene.h"

namespace vantor {

/// The second page of extras: driving aids, the gearbox and steering wheels.
class cenaOpcoesExtras2 : public OptionScene {
public:
    Ref<Toggle> tgInverterEmbreagemAceleraThrustmaster, tgUseTurboAudioSource, tgUsarCamera2, tgUsarFreioSimplesBT5;
    Ref<Toggle> tgUsarNovoAutomatico, tgESC, tgASR, tgTCS, tgABS, tgSteeringHelp, tgCarregarTilesContinuamente;
    Ref<Slider> sliderMultiplicadorFreio;

private:
    SettingLinks settings() const override;
    void afterShowing() override;
};

} // namespace vantor

#pragma once

#include "menus/options/OptionScene.h"

namespace vantor {

/// How many seconds the passengers wait before they say the same kind of thing again.
class cenaOpcoesVozes : public OptionScene {
public:
    Ref<Slider> sliderSaudacoes, sliderDespedidas, sliderPassouDoPonto, sliderVelocidadeAlta;
    Ref<Slider> sliderVelocidadeBaixa, sliderReclamacoes, sliderFreadas;
    float defSaudacoes = 20;
    float defDespedidas = 300;
    float defPassouDoPonto = 5;
    float defVelocidadeAlta = 25;
    float defVelocidadeBaixa = 25;
    float defReclamacoes = 20;
    float defFreadas = 10;

    /// Unlike the other pages' resets, it stores at once.
    void clicouReset();

private:
    struct Pause {
        Ref<Slider> slider;
        const char* key;
        float fallback;
    };
    std::vector<Pause> pauses() const;
    SettingLinks settings() const override;
    void leave() override;
};

} // namespace vantor

#include "menus/options/cenaOpcoesVozes.h"

#include "menus/MenuScene.h"
#include "platform/scene/Scenes.h"

namespace vantor {

std::vector<cenaOpcoesVozes::Pause> cenaOpcoesVozes::pauses() const {
    return {
        {sliderSaudacoes, "tmpVozesSaudacoes", defSaudacoes},
        {sliderDespedidas, "tmpVozesDespedidas", defDespedidas},
        {sliderPassouDoPonto, "tmpVozesPassouDoPonto", defPassouDoPonto},
        {sliderVelocidadeAlta, "tmpVozesVelocidadeAlta", defVelocidadeAlta},
        {sliderVelocidadeBaixa, "tmpVozesVelocidadeBaixa", defVelocidadeBaixa},
        {sliderReclamacoes, "tmpVozesReclamacoes", defReclamacoes},
        {sliderFreadas, "tmpVozesFreadas", defFreadas},
    };
}

SettingLinks cenaOpcoesVozes::settings() const {
    SettingLinks links;
    for (const Pause& pause : pauses()) links.emplace_back(pause.slider, pause.key, pause.fallback);
    return links;
}

void cenaOpcoesVozes::clicouReset() {
    for (const Pause& pause : pauses()) pause.slider->setValue(pause.fallback);
    SalvaOpcoes();
}

void cenaOpcoesVozes::leave() { Scenes::load(MenuScene::kSound); }

} // namespace vantor

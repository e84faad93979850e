#pragma once

#include "menus/options/OptionScene.h"

namespace vantor {

/// The graphics options.
class cenaOpcoesGraficos : public OptionScene {
public:
    Ref<Slider> sliderDistancia;
    Ref<Label> txtDistancia;
    Ref<TextField> maxFPS;
    Ref<Dropdown> resolucao, agua;
    Ref<Toggle> checaSombras, checaSombrasNoite, usarAntialiasing, usarFog, usarParticulas, usarReflexos;
    Ref<Toggle> usarAmbientOcclusion, otimizadorResolucaoDinamica, arvores3D, tgChuvaMelhorPC;
    Ref<Toggle> tgDistDinamica, tgOtimizarLuzesDistantes;

    /// Changes the widgets only.
    void ResetaOpcoes();
    void AtualizaDadosSliders();
    /// At once, and for this run only.
    void AlterarQualidade(int valor);
    void AvisoAmbientOcclusion();
    void AvisoOtimizadorResolucaoDinamica();

private:
    SettingLinks settings() const override;
    void afterShowing() override;
    void afterStoring() override;
    void leave() override;
};

} // namespace vantor

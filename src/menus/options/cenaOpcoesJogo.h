#pragma once

#include "menus/options/OptionScene.h"

namespace vantor {

/// The simulation options: traffic, mirrors and the cab.
class cenaOpcoesJogo : public OptionScene {
public:
    Ref<Slider> sliderCarros, sliderPedestres, sliderOnibus, sliderPassageiros, sliderCarrosEst;
    Ref<Label> txtMaxCarros, txtMaxPedestres, txtMaxOnibus, txtMaxPassageiros, txtMaxCarrosEstacionados;
    Ref<Toggle> retrovisorEsq, retrovisorDir, retrovisorMeio, onibusEstacionados, girarCameraComVolante;
    Ref<Toggle> otimizarEspelhos, travaDasPortas, cabecaMove, trensNoCenario, espelhosMaisQualidade;

    /// Changes the widgets only.
    void ResetaOpcoes();
    void AtualizaDadosSliders();

private:
    SettingLinks settings() const override;
    void afterShowing() override { AtualizaDadosSliders(); }
};

} // namespace vantor

#include "menus/options/cenaOpcoesJogo.h"

#include <fmt/format.h>

namespace vantor {
namespace {

constexpr int kCars = 10;
constexpr int kPedestrians = 10;
constexpr int kBuses = 3;
constexpr int kPassengerShare = 25;
constexpr int kParkedShareUnset = 90;
constexpr int kParkedShareAfterReset = 70;

void showValue(const Ref<Label>& label, const Ref<Slider>& slider, const char* unit = "") {
    if (label && slider) label->text = fmt::format("{}{}", slider->value(), unit);
}

} // namespace

SettingLinks cenaOpcoesJogo::settings() const {
    return {
        {sliderCarros, "maxCars", kCars},
        {sliderPedestres, "maxPeds", kPedestrians},
        {sliderOnibus, "maxBuses", kBuses},
        {sliderPassageiros, "porcentagemPassageiros", kPassengerShare},
        {sliderCarrosEst, "porcentagemCarrosEstacionados", kParkedShareUnset},
        {retrovisorEsq, "retrovisorEsq", false},
        {retrovisorDir, "retrovisorDir", false},
        {retrovisorMeio, "retrovisorMeio", false},
        {onibusEstacionados, "onibusEstacionados", false},
        {girarCameraComVolante, "girarCameraComVolante", false},
        {otimizarEspelhos, "otimizarEspelhos", true},
        {travaDasPortas, "travaDasPortas", true},
        {cabecaMove, "cabecaMove", true},
        {trensNoCenario, "usarTrensDoMapa", false},
        {espelhosMaisQualidade, "espelhosMaisQualidade", false},
    };
}

void cenaOpcoesJogo::ResetaOpcoes() {
    sliderCarros->setValue(kCars);
    sliderPedestres->setValue(kPedestrians);
    sliderOnibus->setValue(kBuses);
    sliderPassageiros->setValue(kPassengerShare);
    sliderCarrosEst->setValue(kParkedShareAfterReset);
    for (const auto& toggle :
         {retrovisorEsq, retrovisorDir, retrovisorMeio, onibusEstacionados, otimizarEspelhos, espelhosMaisQualidade})
        toggle->setOn(false);
    travaDasPortas->setOn(true);
    cabecaMove->setOn(true);
}

void cenaOpcoesJogo::AtualizaDadosSliders() {
    showValue(txtMaxCarros, sliderCarros);
    showValue(txtMaxPedestres, sliderPedestres);
    showValue(txtMaxOnibus, sliderOnibus);
    showValue(txtMaxPassageiros, sliderPassageiros, "%");
    showValue(txtMaxCarrosEstacionados, sliderCarrosEst, "%");
}

} // namespace vantor

/*
 * Builds the simulation options: three columns for street life, mirrors and the cab. Each widget
 * is linked twice, the control to a field of the page and its caption to a field of the
 * translation component, so an option added here needs a field in both. The page works on the
 * controls through those references, and the builder itself neither reads nor stores a setting.
 */
#include "content/menus/Menus.h"
#include "content/menus/OptionLayout.h"
#include "content/ui/Kit.h"
#include "menus/MenuScene.h"
#include "menus/options/cenaOpcoesJogo.h"
#include "menus/translation/OptionTexts.h"
#include "menus/translation/SceneTranslation.h"

namespace vantor {

void buildSimulationOptions() {
    Object& canvas = Ui::addCanvas("Canvas");
    auto& texts = canvas.add<TraduzCenaOpJogo>();
    auto& page = canvas.add<cenaOpcoesJogo>();
    // Made after the page, because the layout takes its canvas from the page's object and binds
    // the way back to it.
    const OptionLayout layout(page, MenuScene::kSimulation);
    texts.btVoltar = layout.backLabel;

    Object& traffic = layout.addColumn();
    // One handler serves the five sliders. It does not pass on the slider's value or say which one
    // moved, so the page has to read them through its references.
    const auto refresh = bindTo(page, &cenaOpcoesJogo::AtualizaDadosSliders);
    Ui::addHeading(traffic, inLanguage("Movimento nas ruas", "Life in the streets"));
    // The range runs from 0 to 100 cars. The slider leaves its number to the page, which gets the
    // label for it as txtMaxCarros.
    texts.maxCarros = linkCountSlider(traffic, "sliderCarros", page.sliderCarros, page.txtMaxCarros, "Máximo de carros",
                                      {0, 100, 0}, refresh);
    texts.maxOnibus = linkCountSlider(traffic, "sliderOnibus", page.sliderOnibus, page.txtMaxOnibus, "Máximo de ônibus",
                                      {0, 10, 0}, refresh);
    texts.maxPedestres = linkCountSlider(traffic, "sliderPedestres", page.sliderPedestres, page.txtMaxPedestres,
                                         "Máximo de pedestres", {0, 60, 0}, refresh);
    texts.porcentagemPassageiros =
        linkCountSlider(traffic, "sliderPassageiros", page.sliderPassageiros, page.txtMaxPassageiros,
                        "Passageiros nos pontos", {0, 100, 0}, refresh);
    texts.porcentagemCarrosEst =
        linkCountSlider(traffic, "sliderCarrosEst", page.sliderCarrosEst, page.txtMaxCarrosEstacionados,
                        "Carros estacionados", {0, 100, 0}, refresh);
    texts.onibusEstacionados =
        linkToggle(traffic, "onibusEstacionados", page.onibusEstacionados, "Ônibus estacionados");
    texts.trensNoCenario = linkToggle(traffic, "trensNoCenario", page.trensNoCenario, "Trens");
    // Added last, so the button stands below the sliders and toggles.
    addResetButton(traffic, bindTo(page, &cenaOpcoesJogo::ResetaOpcoes));

    Object& mirrors = layout.addColumn();
    // This heading is kept for the translation component, unlike those made with inLanguage(),
    // whose language is settled during the build.
    texts.espelhos = Ui::addHeading(mirrors, "Retrovisores");
    texts.retrovisorEsq = linkToggle(mirrors, "retrovisorEsq", page.retrovisorEsq, "Esquerdo");
    texts.retrovisorDir = linkToggle(mirrors, "retrovisorDir", page.retrovisorDir, "Direito");
    texts.retrovisorMeio = linkToggle(mirrors, "retrovisorMeio", page.retrovisorMeio, "Interno");
    texts.otimizarEspelhos = linkToggle(mirrors, "otimizarEspelhos", page.otimizarEspelhos, "Otimizar retrovisores");
    // The control and its caption go by different names here: espelhosMaisQualidade in the page,
    // espelhosDistMaior among the texts.
    texts.espelhosDistMaior = linkToggle(mirrors, "espelhosMaisQualidade", page.espelhosMaisQualidade, "Maior alcance");

    Object& cab = layout.addColumn();
    Ui::addHeading(cab, inLanguage("Cabine", "Cab"));
    texts.girarCamVolante =
        linkToggle(cab, "girarCameraComVolante", page.girarCameraComVolante, "Girar a câmera com o volante");
    texts.cabecaMove = linkToggle(cab, "cabecaMove", page.cabecaMove, "Movimento da cabeça");
    texts.travaDasPortas = linkToggle(cab, "travaDasPortas", page.travaDasPortas, "Trava das portas");
}

} // namespace vantor

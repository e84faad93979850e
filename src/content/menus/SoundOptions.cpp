/*
 * Builds the sound options and the page for how often passengers speak, which a button on the
 * first one opens. Both follow the same path: canvas, translation component, page, layout, and
 * then columns whose controls are linked to the page and whose captions go to the translation. The
 * sound page is made of toggles, the voice page of sliders that hold a pause in seconds.
 */
#include "content/menus/Menus.h"
#include "content/menus/OptionLayout.h"
#include "content/ui/Kit.h"
#include "menus/MenuScene.h"
#include "menus/options/cenaOpcoesSom.h"
#include "menus/options/cenaOpcoesVozes.h"
#include "menus/translation/OptionTexts.h"
#include "menus/translation/SceneTranslation.h"

#include <fmt/format.h>

namespace vantor {
namespace {

// Links a slider for a pause of 5 to 300 seconds and returns its caption. The slider formats its
// own number, so no value label goes to the page: 42.6 reads "43 s". It sets no onChange, so a
// page that must react to a move has to attach a handler itself.
Label& linkPause(Object& column, const char* name, Ref<Slider>& link, const char* text) {
    link = Ui::addSlider(column, name, text, {5, 300, 0}, Ui::line(60));
    link->describe = [](float pause) { return fmt::format("{:.0f} s", pause); };
    return *link->label;
}

} // namespace

void buildSoundOptions() {
    Object& canvas = Ui::addCanvas("Canvas");
    auto& texts = canvas.add<TraduzCenaOpSom>();
    auto& page = canvas.add<cenaOpcoesSom>();
    const OptionLayout layout(page, MenuScene::kSound);
    texts.btVoltar = layout.backLabel;
    // The columns hold few rows, so the panel ends at 90 + 290 = 380 below the top and leaves the
    // view beneath it free.
    layout.limitHeight(290);

    Object& bus = layout.addColumn();
    Ui::addHeading(bus, inLanguage("Ônibus", "Bus"));
    texts.somTrepidacoes =
        linkToggle(bus, "opSomBarulhosLataria", page.opSomBarulhosLataria, "Trepidação da carroceria");
    texts.somParadaSolicitada =
        linkToggle(bus, "opSomParadaSolicitada", page.opSomParadaSolicitada, "Campainha de parada");
    texts.somValidadorCatraca =
        linkToggle(bus, "opSomValidadorCatraca", page.opSomValidadorCatraca, "Validador e catraca");
    texts.somArDoFreio = linkToggle(bus, "opSomArDoFreio", page.opSomArDoFreio, "Ar do freio");

    Object& street = layout.addColumn();
    Ui::addHeading(street, inLanguage("Rua", "Street"));
    texts.somAmbiente = linkToggle(street, "opSomAmbiente", page.opSomAmbiente, "Sons do ambiente");
    texts.somCarros = linkToggle(street, "opSomCarrosAI", page.opSomCarrosAI, "Sons do tráfego");

    Object& people = layout.addColumn();
    Ui::addHeading(people, inLanguage("Passageiros", "Passengers"));
    texts.somPassEntreSi = linkToggle(people, "opSomPassEntreSi", page.opSomPassEntreSi, "Conversam entre si");
    texts.somPassMotorista = linkToggle(people, "opSomPassMotorista", page.opSomPassMotorista, "Falam com o motorista");
    // Opens the voice page through the sound page's own operation, so leaving this scene stays in
    // the hands of its component.
    texts.opFrequenciasVozes = addMenuButton(people, "Vozes", {"Frequência das falas...", "record_voice_over"},
                                             Ui::line(), bindTo(page, &cenaOpcoesSom::clicouOpcoesVozes));
}

void buildVoiceOptions() {
    Object& canvas = Ui::addCanvas("Canvas");
    auto& texts = canvas.add<traduzCanvasOpVozes>();
    auto& page = canvas.add<cenaOpcoesVozes>();
    // Names the sound scene, since the voice page has no tab of its own. The Sound tab stays lit,
    // and the layout binds the way back to this page's clicouVoltar.
    const OptionLayout layout(page, MenuScene::kSound);
    layout.limitHeight(350);

    Object& about = layout.addColumn();
    texts.textoFrequencia = Ui::addLabel(about, "Frequência das falas", Ui::line(40), Ui::kTitleText);
    // The sliders measure waiting time and not frequency: a higher value makes the passengers
    // speak less often. The note says so because the title suggests the opposite.
    texts.txFreq2 = addNote(about, "Deslize para a direita para aumentar o tempo de espera antes de cada fala.");
    // The layout's spacer puts this button at the foot of the first column, away from the sliders
    // it resets.
    addResetButton(about, bindTo(page, &cenaOpcoesVozes::clicouReset));

    Object& stops = layout.addColumn();
    Ui::addHeading(stops, inLanguage("Nos pontos", "At the stops"));
    texts.txSaudacoes = linkPause(stops, "sliderSaudacoes", page.sliderSaudacoes, "Saudações");
    texts.txDespedidas = linkPause(stops, "sliderDespedidas", page.sliderDespedidas, "Despedidas");
    texts.txPassouDoPonto = linkPause(stops, "sliderPassouDoPonto", page.sliderPassouDoPonto, "Passou do ponto");

    // The seven sliders are split by occasion, three for the stops and four for the road. They
    // share the range and format of linkPause(), so a change there reaches both columns.
    Object& road = layout.addColumn();
    Ui::addHeading(road, inLanguage("No caminho", "On the way"));
    texts.txVelocidadeAlta = linkPause(road, "sliderVelocidadeAlta", page.sliderVelocidadeAlta, "Velocidade alta");
    texts.txVelocidadeBaixa = linkPause(road, "sliderVelocidadeBaixa", page.sliderVelocidadeBaixa, "Velocidade baixa");
    texts.txReclamacoes = linkPause(road, "sliderReclamacoes", page.sliderReclamacoes, "Reclamações");
    texts.txFreadas = linkPause(road, "sliderFreadas", page.sliderFreadas, "Freadas");
}

} // namespace vantor

/*
 * Builds the graphics options as three columns: picture settings, features coloured by what they
 * cost, and quality levels. The first two columns put their controls into the page component and
 * hand labels to the translation component. The quality buttons have no page field: a click
 * applies the level and vsync at once, and a per-frame hook compares each table entry with what
 * Graphics reports. The highlight therefore follows the state in force, not the last click.
 */
#include "content/menus/FrameHook.h"
#include "content/menus/Menus.h"
#include "content/menus/OptionLayout.h"
#include "content/ui/Kit.h"
#include "menus/MenuScene.h"
#include "menus/options/cenaOpcoesGraficos.h"
#include "menus/translation/OptionTexts.h"
#include "menus/translation/SceneTranslation.h"
#include "platform/render/Graphics.h"

namespace vantor {
namespace {

using Page = cenaOpcoesGraficos;
using Texts = TraduzCenaOpGraficos;

// What a feature costs.
constexpr Color kLight = Theme::kGreen;
// The note that closes addFeatures explains these colours in words (green, orange, red), so a
// changed colour needs a changed note.
constexpr Color kMedium = Color::hex(0xff9d42);
constexpr Color kHeavy = Theme::kRed;

// One entry per quality button. Level 5 appears twice, and the vsync flag alone tells those two
// apart.
constexpr struct {
    const char* text;
    // A pointer to a member of Texts, so that one loop can store each new label in a different
    // field.
    Ref<Label> Texts::*label;
    int level;
    // A click applies this for the lower levels too: choosing level 3 also turns vsync off.
    bool vsync;
} kQualityButtons[]{
    {"Mais leve", &Texts::maisLeve, 0, false},
    {"Rápida", &Texts::fastRapido, 1, false},
    {"Simples", &Texts::simpleSimples, 2, false},
    {"Boa", &Texts::goodBom, 3, false},
    {"Bonita", &Texts::medio, 4, false},
    {"Completa (sem vsync)", &Texts::completoVsyncOff, 5, false},
    {"Completa (com vsync)", &Texts::completoVsyncOn, 5, true},
};

void addView(Object& column, Page& page, Texts& texts) {
    Ui::addHeading(column, inLanguage("Imagem", "Picture"));
    texts.distanciaVisivel =
        linkCountSlider(column, "sliderDistancia", page.sliderDistancia, page.txtDistancia, "Distância visível",
                        {100, 1200, 0}, bindTo(page, &Page::AtualizaDadosSliders));
    const Ui::CaptionedRow frameRate = Ui::addCaptionedRow(column, "Limite de FPS");
    texts.labelMaxFPS = frameRate.label;
    page.maxFPS = Ui::addTextField(frameRate.row, "maxFPS", Ui::share());
    // Together these two limits keep the entry to digits and at most 999. They do not rule out an
    // empty field.
    page.maxFPS->digitsOnly = true;
    page.maxFPS->maxLetters = 3;
    texts.txtResolucao = linkDropdown(column, "resolucao", page.resolucao, "Resolução",
                                      {inLanguage("Nativa", "Native"), "77%", "50%", "25%"});
    texts.txtQualidadeAgua = linkDropdown(column, "agua", page.agua, "Qualidade da água",
                                          {inLanguage("Parada", "Still"), inLanguage("Com ondas", "With waves"),
                                           inLanguage("Com reflexos", "With reflections")});
    texts.otimizadorResolucaoDinamica = linkToggle(column, "otimizadorResolucaoDinamica",
                                                   page.otimizadorResolucaoDinamica, "Resolução dinâmica (AutoScale)");
    // Has to follow linkToggle, which is what gives this page field its toggle.
    page.otimizadorResolucaoDinamica->onChange = bindTo(page, &Page::AvisoOtimizadorResolucaoDinamica);
    texts.opcaoResolucaoDinamicaAviso = addNote(column, "O AutoScale melhora o desempenho, mas pode borrar a imagem.");
    addResetButton(column, bindTo(page, &Page::ResetaOpcoes));
}

void addFeatures(Object& column, Page& page, Texts& texts) {
    Ui::addHeading(column, inLanguage("Recursos", "Features"));
    Object& list = Ui::addColumn(column, "Recursos", Ui::line(), 0);
    // The counterpart of linkToggle for this column: it fills the page field through `link` and
    // returns the label, but also colours the label by cost. Capturing by reference is enough, as
    // the lambda is used only while this function runs.
    const auto add = [&](const char* name, Ref<Toggle>& link, const char* text, Color cost) -> Label& {
        link = Ui::addToggle(list, name, text, Ui::line(43));
        link->label->color = cost;
        return *link->label;
    };
    texts.distDinamica = add("tgDistDinamica", page.tgDistDinamica, "Distância dinâmica", kLight);
    texts.otimizarLuzes =
        add("tgOtimizarLuzesDistantes", page.tgOtimizarLuzesDistantes, "Otimizar luzes distantes", kLight);
    texts.particulas = add("usarParticulas", page.usarParticulas, "Fumaça do escapamento", kLight);
    texts.usarAntialiasing = add("usarAntialiasing", page.usarAntialiasing, "Suavizar serrilhados", kMedium);
    texts.usarReflexos = add("usarReflexos", page.usarReflexos, "Reflexos", kMedium);
    texts.txtSombra = add("checaSombras", page.checaSombras, "Sombras de dia", kHeavy);
    texts.arvores3D = add("arvores3D", page.arvores3D, "Árvores 3D (PC)", kHeavy);
    texts.usarFog = add("usarFog", page.usarFog, "Neblina", kMedium);
    texts.txtSombraDeNoite = add("checaSombrasNoite", page.checaSombrasNoite, "Sombras à noite", kHeavy);
    texts.txtAmbientOcclusion = add("usarAmbientOcclusion", page.usarAmbientOcclusion, "Oclusão de ambiente", kHeavy);
    texts.chuvaMelhorPC = add("tgChuvaMelhorPC", page.tgChuvaMelhorPC, "Chuva melhorada (PC)", kHeavy);
    page.usarAmbientOcclusion->onChange = bindTo(page, &Page::AvisoAmbientOcclusion);
    texts.txtEfeitosPesados = addNote(column, "Verde: recomendado; laranja: médio; vermelho: pesado!");
}

void addQualityLevels(Object& column, Page& page, Texts& texts) {
    texts.txtRender = Ui::addHeading(column, "Renderização");
    // The click handler and the hook keep references to `choice` after this function ends. That
    // works because the table is a constant at namespace scope; a local table would leave them
    // dangling.
    for (const auto& choice : kQualityButtons) {
        Button& button = Ui::addButton(column, choice.text, {choice.text}, Ui::line(), [&page, &choice] {
            // Vsync is set after the level, so the value from the table is the last one this click
            // applies.
            page.AlterarQualidade(choice.level);
            Graphics::setVsync(choice.vsync);
        });
        texts.*choice.label = button.label;
        // Below the top level, vsync is ignored: at level 3 the button stays lit whether vsync is
        // on or off. At the top level it must match too, so if that is level 5 with vsync on, the
        // entry {5, true} is lit and {5, false} is not. The top is taken from kQualityLevels, so
        // the doubled entries must sit at kQualityLevels - 1, or both would light up together.
        const auto inForce = [&choice] {
            const bool top = choice.level == Graphics::kQualityLevels - 1;
            return Graphics::qualityLevel() == choice.level && (!top || Graphics::vsync() == choice.vsync);
        };
        // Each pass adds one more hook to the same column. The button is restyled on the first
        // frame and then only when `inForce` flips, even if something other than a click changed
        // the level.
        whenChanged(column, inForce, [&button](bool lit) {
            Ui::restyle(button, lit ? Ui::ButtonStyle::Primary : Ui::ButtonStyle::Plain);
        });
    }
    addNote(column, inLanguage("Vale na hora, até o jogo ser fechado.", "Applies at once, until the game is closed."));
}

} // namespace

void buildGraphicsOptions() {
    Object& canvas = Ui::addCanvas("Canvas");
    auto& texts = canvas.add<Texts>();
    auto& page = canvas.add<Page>();
    const OptionLayout layout(page, MenuScene::kGraphics);
    texts.btVoltar = layout.backLabel;
    addView(layout.addColumn(), page, texts);
    addFeatures(layout.addColumn(), page, texts);
    addQualityLevels(layout.addColumn(), page, texts);
}

} // namespace vantor

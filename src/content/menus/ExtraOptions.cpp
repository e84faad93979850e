/*
 * Builds two option scenes: the extra options and a second page of them. Both builders follow the
 * same path: create a canvas, attach a translation component and a page component to it, make an
 * OptionLayout for the page, then fill its columns. A control is stored in a field of the page,
 * while its label goes to a field of the translation component. Captions given in both languages
 * pass through inLanguage instead and are not registered there. Change handlers are bound last,
 * because the page field refers to nothing until its control has been made.
 */
#include "content/menus/Menus.h"
#include "content/menus/OptionLayout.h"
#include "content/ui/Kit.h"
#include "menus/MenuScene.h"
#include "menus/options/cenaOpcoesExtras.h"
#include "menus/options/cenaOpcoesExtras2.h"
#include "menus/translation/OptionTexts.h"
#include "menus/translation/SceneTranslation.h"

namespace vantor {
namespace {

// Captions written in Portuguese alone hand their label to `texts`. The antialiasing list does
// not: its caption goes through inLanguage, and its choices read the same in both languages.
void addModelLists(Object& column, cenaOpcoesExtras& page, TraduzCenaExtras& texts) {
    // Cars and buses share this list, so a position means the same in both: index 0 is the simple
    // models and index 2 the detailed ones marked for PCs. Reordering it changes both dropdowns
    // together.
    const std::vector<std::string> vehicles{"Simples", "Médios", "Detalhados (PC)"};
    Ui::addHeading(column, inLanguage("Modelos e efeitos", "Models and effects"));
    texts.textoPassageiros = linkDropdown(column, "dropPassageiros", page.dropPassageiros, "Modelos de pessoas",
                                          {"Antigos", "PC (+ ciclistas)", "Poucos polígonos"});
    texts.tipoEfeitos = linkDropdown(column, "dropEfeitos", page.dropEfeitos, "Efeitos",
                                     {"Nenhum", "Pós-processamento", "Realce de imagem"});
    texts.modelosCarros = linkDropdown(column, "dropCarros", page.dropCarros, "Carros do tráfego", vehicles);
    texts.onibusTrafego = linkDropdown(column, "dropOnibus", page.dropOnibus, "Ônibus do tráfego", vehicles);
    texts.tipoAmbiente =
        linkDropdown(column, "dropAmbiente", page.dropAmbiente, "Ambiente e ciclo de dia e noite (PC)",
                     {"Céu simples, com imagem", "Dia e noite para PCs potentes", "Dia e noite para PCs simples"});
    linkDropdown(column, "dropAntiAliasing", page.dropAntiAliasing,
                 inLanguage("Tipo de suavização", "Antialiasing type"), {"MSAA", "FXAA"});
    // Besides the captions, `texts` receives the lists themselves, whose choices are in Portuguese
    // too. These copies have to stay below the linkDropdown calls that are given the page fields;
    // taken earlier, they would not refer to the new lists.
    texts.dropPassageiros = page.dropPassageiros;
    texts.dropEfeitos = page.dropEfeitos;
    texts.dropCarros = page.dropCarros;
    texts.dropOnibus = page.dropOnibus;
    texts.dropTipoAmbiente = page.dropAmbiente;
}

} // namespace

// Both components belong to the canvas, so handlers bound to `page` still have their target after
// this function has returned.
void buildExtraOptions() {
    Object& canvas = Ui::addCanvas("Canvas");
    auto& texts = canvas.add<TraduzCenaExtras>();
    auto& page = canvas.add<cenaOpcoesExtras>();
    const OptionLayout layout(page, MenuScene::kExtras);
    // The back button comes with the layout, so its label is fetched from there and not from a
    // column.
    texts.btVoltar = layout.backLabel;
    addModelLists(layout.addColumn(), page, texts);

    Object& scenery = layout.addColumn();
    Ui::addHeading(scenery, inLanguage("Cenário", "Scenery"));
    // linkToggle does two jobs in one statement: it stores the new toggle in the page field passed
    // by reference, and it returns the toggle's label for `texts`. The two fields must belong to
    // the same option, as nothing here checks that they match.
    texts.usarDetalhesExtras =
        linkToggle(scenery, "usarDetalhesExtras", page.usarDetalhesExtras, "Detalhes extras em alguns mapas");
    texts.usarDetalhesExtrasAviso = addNote(
        scenery, "O cenário fica mais completo, mas usa mais memória. Recomendado para aparelhos com bastante RAM.");
    texts.usarIluminacaoDoCeu =
        linkToggle(scenery, "usarCorAmbienteDoCeu", page.usarCorAmbienteDoCeu, "Cor ambiente baseada no céu");
    texts.usarIluminacaoDoCeuAviso =
        addNote(scenery, "Se as ruas e o cenário ficarem escuros no seu aparelho, deixe esta opção desligada.");
    // The returned label is not kept, because inLanguage has already picked its wording.
    linkToggle(scenery, "usarBloomGlaresFlares", page.usarBloomGlaresFlares,
               inLanguage("Brilhos e clarões", "Bloom, glares and flares"));
    texts.tgPreload = linkToggle(scenery, "usarPreload", page.usarPreload, "Pré-carregar objetos");

    Object& driving = layout.addColumn();
    Ui::addHeading(driving, inLanguage("Direção", "Driving"));
    texts.aceleradorProgressivo =
        linkToggle(driving, "usarAceleradorProgressivo", page.usarAceleradorProgressivo, "Acelerador progressivo (A)");
    texts.freioProgressivo =
        linkToggle(driving, "usarFreioProgressivo", page.usarFreioProgressivo, "Freio progressivo (A)");
    texts.suavizarAceleracao =
        linkToggle(driving, "suavizarAceleracao", page.suavizarAceleracao, "Suavizar aceleração (A)");
    texts.ativarColisao = linkToggle(driving, "ativarColisao", page.ativarColisao, "Ativar colisão com os carros");
    // linkToggle has just put the toggle into this field; before that call there would be nothing
    // to attach the handler to.
    page.ativarColisao->onChange = bindTo(page, &cenaOpcoesExtras::AvisoColisao);
}

// Takes the same steps as buildExtraOptions, with its own pair of components and its own MenuScene
// value. Both must stay paired with this page, since the layout is made from them.
void buildMoreExtraOptions() {
    Object& canvas = Ui::addCanvas("Canvas");
    auto& texts = canvas.add<traduzCenaExtras2>();
    auto& page = canvas.add<cenaOpcoesExtras2>();
    const OptionLayout layout(page, MenuScene::kExtras2);
    texts.btVoltar = layout.backLabel;
    layout.limitHeight(400);

    Object& aids = layout.addColumn(18);
    Ui::addHeading(aids, inLanguage("Assistências", "Driving aids"));
    // These four toggles have bilingual captions, so they need no field in `texts`, unlike the
    // steering help below them.
    linkToggle(aids, "tgABS", page.tgABS, inLanguage("Freios antitravamento (ABS)", "Anti-lock brakes (ABS)"));
    linkToggle(aids, "tgESC", page.tgESC, inLanguage("Controle de estabilidade (ESC)", "Stability control (ESC)"));
    linkToggle(aids, "tgTCS", page.tgTCS, inLanguage("Controle de tração (TCS)", "Traction control (TCS)"));
    linkToggle(aids, "tgASR", page.tgASR, inLanguage("Antipatinagem (ASR)", "Anti-spin regulation (ASR)"));
    texts.usarSteeringHelp =
        linkToggle(aids, "tgSteeringHelp", page.tgSteeringHelp, "Ajuda de direção (corrige o volante)");

    Object& controls = layout.addColumn(18);
    Ui::addHeading(controls, inLanguage("Câmbio e pedais", "Gearbox and pedals"));
    texts.usarNovoControleAutomaticos = linkToggle(controls, "tgUsarNovoAutomatico", page.tgUsarNovoAutomatico,
                                                   "Novo controle nos ônibus automáticos (experimental)");
    texts.avisoNovoControleAuto = addNote(controls, "Com ele, o botão da 1ª marcha engata o D.");
    texts.textoInverterPedaisAceleradorEmbreagemT =
        linkToggle(controls, "tgInverterPedais", page.tgInverterEmbreagemAceleraThrustmaster,
                   "Inverter acelerador e embreagem no Thrustmaster");
    // Ui::addSlider returns the slider instead of filling a reference as linkToggle does, so the
    // page field is assigned by hand and the label is read from it afterwards. The limits let the
    // brake multiplier run from 0.5 (half) to 4 (fourfold).
    page.sliderMultiplicadorFreio =
        Ui::addSlider(controls, "sliderMultiplicadorFreio", "Multiplicador do freio em pedal duro (G29/920)", {0.5f, 4},
                      Ui::line(76));
    texts.multiplicadorFreio = page.sliderMultiplicadorFreio->label;

    Object& other = layout.addColumn(18);
    Ui::addHeading(other, inLanguage("Outros", "Other"));
    texts.textoUsarTurboAudioSource = linkToggle(other, "tgUseTurboAudioSource", page.tgUseTurboAudioSource,
                                                 "Som extra em giro alto em alguns ônibus");
    texts.usarFreioSimplesBT5 = linkToggle(other, "tgUsarFreioSimplesBT5", page.tgUsarFreioSimplesBT5,
                                           "Som de freio mais simples no T14 e no VIP4");
    texts.usarCamera2 = linkToggle(other, "tgUsarCamera2", page.tgUsarCamera2, "Câmera extra no segundo monitor (PC)");
    texts.carregarTilesContinuamente =
        linkToggle(other, "tgCarregarTilesContinuamente", page.tgCarregarTilesContinuamente,
                   "Carregar o mapa continuamente (evita falhas no cenário)");
}

} // namespace vantor

/*
 * Builds two popup windows, one with three columns of route, surroundings and screen options, and
 * one for saving the game. Most widgets do no work themselves: they call a member of
 * QenMobileControls, which finds the widgets it needs through references stored in hud.controls.
 * Buttons that stand for a state are lit by callbacks that watch that state, so they stay right
 * when something else changes it. Texts either pick their language while being built, through
 * inLanguage, or start in Portuguese with their label handed to hud.texts.
 */
#include "content/hud/Hud.h"
#include "content/ui/SaveSlots.h"
#include "controls/displays/FPSDisplayNovo.h"
#include "core/QENCONTROL.h"
#include "platform/scene/Time.h"

#include <fmt/format.h>

namespace vantor {
namespace {

using Controls = QenMobileControls;

constexpr float kFastTime = 3;
constexpr float kButtonHeight = 42;
constexpr int kSavegamesOrder = 20; ///< Over the desktop overlay, and under the boxes that a save may show.

// The button is returned so that callers can hand its label to hud.texts or light its object.
Button& addAction(const Hud& hud, Object& parent, const char* name, const std::string& text, const char* icon,
                  Hud::Operation operation) {
    return Ui::addButton(parent, name, {.text = text, .icon = icon, .textSize = 16}, Place::sized(0, kButtonHeight),
                         hud.call(operation));
}

Slider& addBoundSlider(const Hud& hud, Object& parent, const char* name, const std::string& text, Ui::SliderRange range,
                       Hud::Operation changed) {
    Slider& slider = Ui::addSlider(parent, name, text, range);
    // The new value is dropped, since the operation takes no argument. Whoever handles it has to
    // read the slider, which is why callers store the slider in hud.controls.
    slider.onChange = [notify = hud.call(changed)](float) { notify(); };
    return slider;
}

void addSignStepper(const Hud& hud, Object& column) {
    Object& row = Ui::addRow(column, "Letreiro", Ui::line(kButtonHeight));
    const Place side = Place::sized(kButtonHeight, kButtonHeight);
    Ui::addButton(row, "LetreiroAnterior", {.icon = "chevron_left"}, side, hud.call(&Controls::TrocaLetreiroAbaixo));
    // Takes the width that the two square buttons leave over.
    Label& current = Ui::addLabel(row, "", Ui::share(), {.size = 16, .align = Align::Center});
    Ui::addButton(row, "LetreiroSeguinte", {.icon = "chevron_right"}, side, hud.call(&Controls::TrocaLetreiroAcima));
    // The id is held by reference, so the label follows changes from anywhere, not just from these
    // two buttons. Both texts are chosen once, when the row is built.
    hud.always([&current, &id = hud.controls.idLetreiroAtual,
                automatic = inLanguage("Letreiro automático", "Automatic sign"),
                custom = inLanguage("Letreiro ", "Custom sign ")] {
        // An id of 12 reads "Custom sign 12" in English, while kAutomaticSign shows the automatic
        // text instead of a number.
        current.text = id == Controls::kAutomaticSign ? automatic : custom + std::to_string(id);
    });
}

void addLineColumn(const Hud& hud, Object& column) {
    Controls& controls = hud.controls;
    Ui::addHeading(column, inLanguage("Trocar de linha", "Change route"));
    Dropdown& lines = Ui::addDropdown(column, "dropEntrypoints");
    lines.placeholder = inLanguage("Escolha a linha", "Choose a route");
    // The chosen index is ignored here, so the handler depends on the dropdown reference stored
    // just below.
    lines.onChange = [&controls](int) { controls.AlterouDropEntrypoints(); };
    controls.dropEntrypoints = lines;
    // The caption belongs to the dropdown, so text written through textoEntrypoint appears in the
    // closed list.
    controls.textoEntrypoint = lines.caption;
    controls.tgPodeMoverOBusao = Ui::addToggle(column, "tgPodeMoverOBusao", "Levar o ônibus até lá");
    hud.texts.reposicionarOnibus = controls.tgPodeMoverOBusao->label;
    addSignStepper(hud, column);

    Ui::addHeading(column, inLanguage("Ferramentas", "Tools"));
    hud.texts.forcarDesembarque = addAction(hud, column, "forcarDesembarque", "Forçar desembarque", "directions_walk",
                                            &Controls::ClicouForcarDesembarque)
                                      .label;
    hud.texts.limparColisoes =
        addAction(hud, column, "limparColisoes", "Limpar colisões", "car_crash", &Controls::ClicouLimparColisoes).label;
    hud.texts.recarregarSkin =
        addAction(hud, column, "recarregarSkin", "Recarregar pintura", "format_paint", &Controls::ClicouRecarregarSkin)
            .label;
    addAction(hud, column, "recarregarMapa", inLanguage("Recarregar o mapa", "Reload the map"), "refresh",
              &Controls::RecarregaMapaAgora);
}

void addSurroundingsColumn(const Hud& hud, Object& column) {
    Controls& controls = hud.controls;
    Ui::addHeading(column, inLanguage("Ambiente", "Surroundings"));
    controls.objSliderRotSol =
        addBoundSlider(hud, column, "objSliderRotSol", "Rotação do sol", {0, 180, 1}, &Controls::MexeuSliderSol);
    controls.objSliderIluminacao =
        addBoundSlider(hud, column, "objSliderIluminacao", "Iluminação", {0, 2}, &Controls::MexeuSliderIluminacao);
    // The labels belong to the sliders, so these two lines must come after both sliders have been
    // created.
    hud.texts.rotSol = controls.objSliderRotSol->label;
    hud.texts.iluminacao = controls.objSliderIluminacao->label;
    controls.sliderVolume = addBoundSlider(hud, column, "sliderVolume", "Volume", {}, &Controls::sliderVolumeAlterou);
    // The value is a fraction shown as a whole percentage: 0.35 reads "35%".
    controls.sliderVolume->describe = [](float volume) { return fmt::format("{:.0f}%", volume * 100); };
    hud.texts.trocarCeu =
        addAction(hud, column, "trocarCeu", "Trocar o céu", "wb_cloudy", &Controls::ClicouTrocarCeu).label;
    addAction(hud, column, "ajusteCor", inLanguage("Cor da luz ambiente", "Ambient colour"), "palette",
              &Controls::AjusteCorMostrar);
    hud.texts.btOpcoesTerreno =
        addAction(hud, column, "btOpcoesTerreno", "Opções do terreno", "terrain", &Controls::TerrOpcoesMostrar).label;
    // Made without addAction because TimeScaleRapido takes an argument, which a plain operation
    // cannot carry.
    Button& fast =
        Ui::addButton(column, "tempoRapido",
                      {.text = inLanguage("Acelerar o tempo", "Fast time"), .icon = "fast_forward", .textSize = 16},
                      Ui::line(kButtonHeight), [&controls] { controls.TimeScaleRapido(kFastTime); });
    // Lit for any scale above 1, whoever set it, and not just for the factor this button asks for.
    hud.lightWhen(fast.object(), Theme::kAccent, [] { return Time::scale() > 1; });
    // While the game is paused the button cannot be pressed, so the time scale is not changed from
    // here during a pause.
    hud.always([&fast] { fast.interactable = !Controls::taPausado; });
}

void addScreenColumn(const Hud& hud, Object& column) {
    Ui::addHeading(column, inLanguage("Tela", "Screen"));
    Slider& fieldOfView = Ui::addSlider(column, "sliderFovExterno",
                                        inLanguage("Campo de visão externo", "Outside field of view"), {20, 100, 0});
    // Set before onChange is assigned, so filling in the starting value does not call the handler.
    fieldOfView.setValue(QENCONTROL::defaultFOVexterior);
    fieldOfView.onChange = [&controls = hud.controls](float) { controls.SliderFOVExternoAlterou(); };
    hud.controls.sliderFovExterno = fieldOfView;
    // state is passed by reference and watched for as long as the button exists, so it must be a
    // variable that lasts, such as the static flags below. A temporary or a local would dangle.
    const auto addSwitch = [&](const char* name, const std::string& text, const char* icon, Hud::Operation flip,
                               const bool& state) {
        // The button calls flip and never touches the flag itself. The light follows the flag, so
        // it also changes when the flag is switched elsewhere.
        hud.lightWhen(addAction(hud, column, name, text, icon, flip).object(), Theme::kAccent,
                      [&state] { return state; });
    };
    addSwitch("mostrarGPS", "GPS", "map", &Controls::ClicouBotaoMostrarEsconderGPS, QENCONTROL::userQuerGPS);
    addSwitch("mostrarFPSNovo", inLanguage("Velocidade e FPS", "Speed and FPS"), "speed",
              &Controls::ClicouBotaoMostrarEsconderFPSNovo, FPSDisplayNovo::mostrarFPSNovo);
    addSwitch("mostrarFPS", inLanguage("Informações técnicas", "Technical figures"), "info",
              &Controls::ClicouBotaoMostrarEsconderFPS, QENCONTROL::mostrarInfo);

    Ui::addHeading(column, inLanguage("Viagem", "Trip"));
    addAction(hud, column, "relatorio", inLanguage("Relatório da viagem", "Trip report"), "assignment",
              &Controls::MostrarRelatorioFinalDaViagem);
    // The same two operations are offered in the savegame window, whose buttons have their own
    // entries in hud.texts.
    hud.texts.botaoHome = addAction(hud, column, "botaoHome", "Início", "home", &Controls::BotaoHome).label;
    hud.texts.botaoSair = addAction(hud, column, "botaoSair", "Sair", "logout", &Controls::BotaoSair).label;
}

void addExtras(const Hud& hud) {
    const Ui::Window window = hud.addPopup("grupoBotoesExtras", inLanguage("Linha e opções", "Route and options"), 900);
    hud.controls.grupoBotoesExtras = window.panel;
    // The column count matches the three columns added below; a fourth would need it raised.
    Object& grid = Ui::addGrid(window.body, "Colunas", 3, Ui::line(), 28);
    addLineColumn(hud, Ui::addColumn(grid, "Linha"));
    addSurroundingsColumn(hud, Ui::addColumn(grid, "Ambiente"));
    addScreenColumn(hud, Ui::addColumn(grid, "Tela"));
}

void addSavegames(const Hud& hud) {
    const Ui::Window window = hud.addPopup("grupoBotoesSavegame", inLanguage("Salvar o jogo", "Save the game"), 640);
    // Alt+S opens it also while the desktop overlay's console is up, which would hide it.
    Object& layer = hud.root.addChild("CanvasSavegame");
    // A separate canvas gives the window its own drawing order, independent of the controls canvas
    // it would otherwise belong to.
    layer.add<Canvas>().order = kSavegamesOrder;
    // Moves just the panel, and keeping the local pose leaves its placement as addPopup set it.
    // The body moves along, so the widgets below can still be added through window.body.
    window.panel.setParentKeepingLocalPose(layer);
    hud.controls.grupoBotoesSavegame = window.panel;
    hud.texts.saveExplicacao = Ui::addParagraph(
        window.body, "Escolha o espaço em que o jogo será salvo.\nSó funciona nos mapas contínuos.", Ui::kNoteText);
    // The slot number is passed on unchanged, so the numbering used by addSaveSlots is the one
    // that ClicouSalvarSaveGameNum has to expect.
    addSaveSlots(window.body, [&controls = hud.controls](int slot) { controls.ClicouSalvarSaveGameNum(slot); });
    Ui::addDivider(window.body);
    Object& row = Ui::addGrid(window.body, "Acoes", 3);
    hud.texts.saveCarregar =
        addAction(hud, row, "saveCarregar", "Carregar jogo", "folder_open", &Controls::BotaoCarregarSaves).label;
    hud.texts.saveHome = addAction(hud, row, "saveHome", "Início", "home", &Controls::BotaoHome).label;
    hud.texts.saveSair = addAction(hud, row, "saveSair", "Sair do jogo", "logout", &Controls::BotaoSair).label;
}

} // namespace

void addGamePanels(const Hud& hud) {
    addExtras(hud);
    addSavegames(hud);
}

} // namespace vantor

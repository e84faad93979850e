/*
 * Builds the entry scene: a roadside with the last bus behind a canvas of menus. One script on the
 * canvas handles the buttons and one component holds the labels to translate; both are added
 * first, and the functions here then create the controls and store references in them. Buttons
 * call the script directly, while watchers carry the weather toggles to the showroom and light up
 * the current preset. The options and the error screen are built along with the rest but start
 * switched off.
 */
#include "content/core/Preload.h"
#include "content/menus/FrameHook.h"
#include "content/menus/MenuParts.h"
#include "content/menus/Menus.h"
#include "content/menus/Showroom.h"
#include "content/ui/Kit.h"
#include "core/VantorConstantes.h"
#include "menus/MenuScripts.h"
#include "menus/entry/QENCanvasEntrada_Translate.h"
#include "menus/entry/QENCanvasStart.h"
#include "menus/translation/SceneTranslation.h"
#include "platform/scene/Object.h"

namespace vantor {
namespace {

using Menu = QENCanvasStart;
using Texts = QENCanvasEntrada_Translate;
using Ui::ButtonStyle;

constexpr float kWayInHeight = 72;

/// For the labels that the translation component does not have.
const char* inThree(const char* portuguese, const char* english, const char* spanish) {
    // The language is read as the label is made, so the text does not follow a later change by
    // itself.
    return Texts::linguagemDoJogo == "es-ES" ? spanish : inLanguage(portuguese, english);
}

void addWaysIn(Object& canvas, Menu& menu, Texts& texts) {
    // The five buttons are 1214 wide together, too much for this row of 940, so either the large
    // or the small start button has to be hidden. With the small one the rest add up to 814; the
    // large one with loading and mods takes 780.
    Object& row =
        Ui::addRow(canvas, "Jogar", Place::at(Anchor::kBottomLeft, Vec2(kMenuMargin), {940, kWayInHeight}), 12);
    const auto add = [&](const char* name, Ui::ButtonLook look, float width, auto operation) -> Button& {
        return Ui::addButton(row, name, look, Place::sized(width, kMenuBarHeight), bindTo(menu, operation));
    };
    // Both start buttons run the same operation; they differ in size and in how the text breaks.
    Button& large =
        add("IniciarGrande", {"Novo jogo...", "play_arrow", ButtonStyle::Primary, 26}, 400, &Menu::IniciarJogo);
    Button& small = add("Iniciar", {"Novo\njogo...", "play_arrow", ButtonStyle::Primary, 25}, 220, &Menu::IniciarJogo);
    Button& resume =
        add("Continuar", {"Continuar jogo...", "history", ButtonStyle::Glass}, 214, &Menu::IniciarJogoSalvo);
    Button& load =
        add("CarregarSave", {"Carregar\njogo salvo...", "save", ButtonStyle::Glass}, 200, &Menu::CarregarSaveGamme);
    Button& mod =
        add("JogarComMod", {"Jogar com\nmod...", "extension", ButtonStyle::Glass}, 180, &Menu::botaoIniciarJogoMods);
    menu.btIniciarJogoGrande = large.object();
    menu.btIniciarJogoPequeno = small.object();
    menu.btContinuarJogo = resume.object();
    // The script gets the resume button twice: its object above, and here the button itself.
    menu.btContinuarJogoBotao = resume;
    menu.btJogarComMods = mod.object();
    texts.iniciarJogo2 = large.label;
    texts.iniciarJogo = small.label;
    texts.continuarJogo = resume.label;
    texts.carregarSave = load.label;
    texts.iniciarJogoMod = mod.label;
}

void addWeather(Object& canvas, Menu& menu, Texts& texts, const Showroom& room) {
    Image& panel = Ui::addPanel(canvas, "Tempo", Place::at(Anchor::kBottomRight, Vec2(kMenuMargin), {250, 0}));
    panel.color = Theme::kGlass;
    Object& column = Ui::makeColumn(panel.object(), 0, 14).object();
    texts.jogarANoite = linkToggle(column, "jogarANoite", menu.jogarANoite, "Jogar à noite");
    texts.jogarTempoLocal = linkToggle(column, "jogarTempoLocal", menu.jogarTempoLocal, "Horário local");
    texts.chuva = linkToggle(column, "jogarComChuva", menu.jogarComChuva, "Chuva");
    // The toggle exists only after linkToggle has filled the reference, so the handlers have to be
    // set below those calls.
    menu.jogarANoite->onChange = bindTo(menu, &Menu::ToggleTempoAlterouNoite);
    menu.jogarTempoLocal->onChange = bindTo(menu, &Menu::ToggleTempoAlterouHorarioLocal);
    // Local time is not watched: it changes the showroom only if its handler moves the night
    // toggle. The room is copied, since the caller's is a local that is gone when the watcher
    // runs.
    whenChanged(
        canvas, [&menu] { return std::pair(menu.jogarANoite->isOn(), menu.jogarComChuva->isOn()); },
        [room](std::pair<bool, bool> weather) { room.setWeather(weather.first, weather.second); });
}

void addCornerButtons(Object& canvas, Menu& menu) {
    Object& bar = addTopBar(canvas);
    // Takes up the free width, which pushes the buttons after it to the right end.
    Ui::addSpacer(bar);
    const Place square = Place::sized(kMenuBarHeight, kMenuBarHeight);
    const auto addLanguage = [&](const char* name, const char* code, auto operation) {
        Label& label = addMenuButton(bar, code, {name, "", ButtonStyle::Glass}, square, bindTo(menu, operation));
        // `code` names the button and also tells whether it stands for the language in use, which
        // alone gets the accent colour and bold type. It has to match the values of
        // linguagemDoJogo exactly.
        if (Texts::linguagemDoJogo != code) return;
        label.color = Theme::kAccent;
        label.font = Font::Bold;
    };
    addLanguage("PT", "pt-BR", &Menu::TraduzPortugues);
    addLanguage("EN", "en-US", &Menu::TraduzIngles);
    addLanguage("ES", "es-ES", &Menu::TraduzEspanhol);
    Ui::addButton(bar, "Menu", {inThree("Opções", "Options", "Opciones"), "settings", ButtonStyle::Glass},
                  Place::sized(146, kMenuBarHeight), bindTo(menu, &Menu::openOptions));
    // With an icon and no text, the button needs the tooltip to say what it does.
    Ui::addButton(bar, "Sair", {"", "power_settings_new", ButtonStyle::Glass}, square, bindTo(menu, &Menu::FechaJogo))
        .tooltip = inThree("Sair do jogo", "Quit", "Salir");
}

void addPresets(Object& body, Menu& menu, Texts& texts) {
    Ui::addHeading(body, inThree("Qualidade", "Quality", "Calidad"));
    Object& row = Ui::addRow(body, "Presets");
    // `apply` does two jobs: it is what a click runs, and it is the key by which isCurrentPreset
    // knows the button. A new preset therefore has to be known there too, or it will not light up.
    const auto add = [&](const char* name, const char* text, void (Menu::*apply)()) -> Button& {
        Button& button = Ui::addButton(row, name, {text}, Ui::share(), bindTo(menu, apply));
        // Lit by what the settings hold, so also before any is picked, and no more once one of them is changed.
        whenChanged(
            button.object(), [apply] { return Menu::isCurrentPreset(apply); },
            [&button](bool current) { Ui::restyle(button, current ? ButtonStyle::Primary : ButtonStyle::Plain); });
        return button;
    };
    // Stores the button's object for the script and its label for the translation component.
    const auto link = [](Button& button, Ref<Object>& object, Ref<Label>& label) {
        object = button.object();
        label = button.label;
    };
    // Several presets begin with the same text, such as two called "Baixa"; the object names and
    // the operations tell them apart.
    link(add("UltraLeves", "Baixa", &Menu::OpcoesUltraLeves), menu.btOpcoesUltraLeves, texts.opcoesUltraLeves);
    link(add("MotoG1Leve", "Média", &Menu::OpcoesMotoG1Leve), menu.btMotoG1Leve, texts.opcoesConfigsG1Leve);
    // Not linked, as neither component is given a reference to it, so its text comes in three
    // languages from here.
    add("Boa", inThree("Boa", "Good", "Buena"), &Menu::Boa);
    link(add("MotoG1", "Alta", &Menu::OpcoesMotoG1), menu.btMotoG1, texts.opcoesConfigsG1);
    link(add("Baixo", "Baixa", &Menu::OpcoesBaixas), menu.btBaixo, texts.opcoesConfigBaixas);
    link(add("Medio", "Média", &Menu::OpcoesMedias), menu.btMedio, texts.opcoesConfigMedias);
    link(add("Alto", "Alta", &Menu::OpcoesAltas), menu.btAlto, texts.opcoesConfigAltas);
    link(add("Ultra", "Ultra", &Menu::OpcoesUltra), menu.btUltra, texts.opcoesConfigUltra);

    Object& under = Ui::addRow(body, "Desempenho", Ui::line(56), 24);
    texts.avisoDesempenho = Ui::addLabel(under, "Se o jogo ficar lento, experimente a qualidade média ou baixa.",
                                         Ui::share(), Ui::kNoteText);
    menu.tgSystemInfo =
        Ui::addToggle(under, "tgSystemInfo",
                      inThree("Informações do sistema", "System information", "Información del sistema"), Ui::share());
    // Set after the assignment above, as the reference is empty until then.
    menu.tgSystemInfo->onChange = bindTo(menu, &Menu::ToggleMostrarSystemInfo);
}

void addLinks(Object& body, Menu& menu, Texts& texts) {
    using Links = VantorConstantes;
    Object& row = Ui::addRow(body, "Links");
    const Place square = Place::sized(56, Theme::kControlHeight);
    // The label goes into the field downloadPC, though the button is the one for help. Its longer
    // text gets 1.6 shares of the free width against one for the keys.
    texts.downloadPC = addLinkButton(row, "Ajuda", {"Ajuda e tutoriais aqui", "help"}, Ui::share(1.6f),
                                     Links::helpLink(), bindTo(menu, &Menu::clicouDownloadPC))
                           .label;
    addLinkButton(row, "Teclado", {inThree("Teclas", "Keys", "Teclas"), "keyboard"}, Ui::share(), Links::keyboardLink(),
                  bindTo(menu, &Menu::botaoAjudaTeclado));
    // The last two have an icon and no text, so they keep a fixed square and leave the free width
    // to the others.
    addLinkButton(row, "Social", {.icon = "people"}, square, Links::socialLink(), bindTo(menu, &Menu::clicouFace));
    addLinkButton(row, "Videos", {.icon = "ondemand_video"}, square, Links::videoLink(),
                  bindTo(menu, &Menu::clicouYouTube));
}

void addOptionGroup(Object& canvas, Menu& menu, Texts& texts) {
    Object& group = Ui::addRect(canvas, "GrupoOpcoes", Place::fill());
    // The script holds the whole group, so that it can show and hide the options as one.
    menu.grupoBotoesUIEntrada = group;
    group.setActive(false);
    // Closing the window goes through the script, by the operation that shows and hides the
    // buttons, and does not switch the group off directly.
    const Ui::Window window = Ui::addWindow(group, "Opcoes", inThree("Opções", "Options", "Opciones"), 680,
                                            bindTo(menu, &Menu::MostraEscondeBotoes));
    window.panel.get<UiRect>()->position.y = -6;
    Object& grid = Ui::addGrid(window.body, "Paginas", 4);
    // Returns the label, for the translation component to keep. The page "Sobre" ignores it and
    // brings its own three texts.
    const auto add = [&](const char* name, const char* text, const char* icon, auto operation) -> Label& {
        return addMenuButton(grid, name, {text, icon}, Ui::line(88), bindTo(menu, operation));
    };
    texts.opcoesGraficas = add("OpGraficos", "Opções gráficas", "desktop_windows", &Menu::clicouOpcoesGraficos);
    texts.opcoesJogo = add("OpJogo", "Opções da simulação", "traffic", &Menu::clicouOpcoesJogo);
    texts.opcoesSom = add("OpSom", "Sons", "volume_up", &Menu::clicouOpcoesSom);
    texts.botaoMods = add("OpMods", "Mods", "extension", &Menu::botaoMods);
    texts.opcoesExtras = add("OpExtras", "Extras", "tune", &Menu::botaoExtras);
    texts.opcoesExtras2 = add("OpExtras2", "Extras 2", "build", &Menu::botaoExtras2);
    add("Sobre", inThree("Sobre", "About", "Acerca de"), "info", &Menu::clicouSobre);
    texts.resetOpcoes =
        add("Resetar", "Resetar opções\ne controles", "settings_backup_restore", &Menu::ClicouResetaPreferencias);
    // Presets and links go into the same body as the grid, below it in the order of these calls.
    addPresets(window.body, menu, texts);
    addLinks(window.body, menu, texts);
}

void addErrorScreen(Object& canvas, Menu& menu) {
    Object& screen = Ui::addScrim(canvas).object();
    // The script is given the screen, which stays hidden until it is switched on.
    menu.telaAzul = screen;
    screen.setActive(false);
    // Closing just switches the screen off, so the same one can be shown again for another
    // failure.
    const Ui::Window window =
        Ui::addWindow(screen, "Erro", inThree("Algo deu errado", "Something went wrong", "Algo salió mal"), 560,
                      [&screen] { screen.setActive(false); });
    Ui::addParagraph(window.body, inThree("Não foi possível iniciar o jogo. O motivo está no registro de erros.",
                                          "The game could not be started. The error log tells why.",
                                          "No se pudo iniciar el juego. El motivo está en el registro de errores."));
}

} // namespace

void buildEntryScene() {
    addGameServices();
    // Has to come before any text is made: the labels below and the marked language button read
    // the language while they are built.
    Texts::settleLanguage();
    const Showroom room = Showroom::roadside();
    room.showLastBus();

    Object& canvas = Ui::addCanvas("Canvas");
    // Both components have to exist before the add functions run, as those store references in
    // them.
    auto& texts = canvas.add<Texts>();
    auto& menu = canvas.add<Menu>();
    // The script is given both colours of the backdrop, and the image starts with the clear one,
    // so the showroom is seen until the menu opens.
    menu.corImgFundoNormal = Color::clear();
    menu.corImgFundoMenuAberto = Theme::kScrim;
    menu.imgFundoEntrada = Ui::addImage(canvas, "Fundo", Place::fill(), menu.corImgFundoNormal);
    addLogo(canvas, Anchor::kTopLeft, Vec2(kMenuMargin), 88);
    // The version sits on the logo, which is found by name, so the logo has to be added first and
    // must keep the name "Logo". The label is empty here and is handed to scriptVersao.
    Label& version = Ui::addLabel(*canvas.findChild("Logo"), "", Place::at(Anchor::kBottomRight, {22, 9}, {80, 24}),
                                  {Theme::kSmallSize, Theme::kMutedText, Align::End});
    canvas.add<scriptVersao>().txtVersao = version;
    addCornerButtons(canvas, menu);
    addWaysIn(canvas, menu, texts);
    addWeather(canvas, menu, texts, room);
    addOptionGroup(canvas, menu, texts);
    addErrorScreen(canvas, menu);
}

} // namespace vantor

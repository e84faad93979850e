/*
 * Builds the menus and the console that lie over the game on a computer. addDesktopOverlay creates
 * the canvas, puts QenCanvasPC on it and fills that component's fields as the parts are made; from
 * then on the menu items call its methods. Typed commands take another road: the text field passes
 * them to runCommand, which flips panels held by QenConsole. Menus and console start hidden under
 * separate parents, so either can be open without the other.
 */
#include "content/hud/Hud.h"
#include "controls/QenCanvasPC.h"
#include "controls/Visibility.h"
#include "controls/bridges/QenCanvasAeroSurface.h"
#include "controls/displays/InfoDisplay.h"
#include "controls/displays/QenConsole.h"
#include "menus/translation/TraduzCanvasPC.h"
#include "platform/files/Log.h"
#include "platform/ui/tools/LogView.h"

namespace vantor {
namespace {

using Overlay = QenCanvasPC;

constexpr int kOverlayOrder = 10;
constexpr float kMenuWidth = 250;
constexpr float kMenuTop = 76;
constexpr float kItemHeight = 40;

// Holds just two references, so it may be a temporary: the panel and the overlay belong to the
// canvas and outlast it.
struct Menu {
    Object& panel;
    Overlay& overlay;

    Ref<Label> add(const std::string& name, const std::string& text, const char* icon,
                   std::function<void(Overlay&)> operation) const {
        // The handler holds the overlay itself and a copy of `operation`, so it stays valid after
        // this Menu is gone. An operation can be a method of Overlay or a lambda that takes one,
        // since std::function calls either with the overlay as its first argument.
        const auto onClick = [&overlay = overlay, operation] { operation(overlay); };
        return Ui::addButton(panel, "PC" + name, {text, icon, Ui::ButtonStyle::Quiet, 16}, Ui::line(kItemHeight),
                             onClick)
            .label;
    }
};

/// `level` 1 is a sub-menu, which opens beside the item in row `row`.
Menu addMenu(Object& parent, Overlay& overlay, const char* name, int level, int row) {
    // Each level moves one menu and a gap to the right, and each row one item down: level 1, row 1
    // starts 76 + 40 = 116 from the top.
    const Vec2 margin{Hud::kMargin + (kMenuWidth + Hud::kKeyGap) * float(level), kMenuTop + kItemHeight * float(row)};
    Object& panel = Ui::addPanel(parent, name, Place::at(Anchor::kTopLeft, margin, {kMenuWidth, 0})).object();
    Ui::makeColumn(panel, 0, Theme::kGap);
    // Sub-menus alone are entered in the overlay's list; the main menu is not among them.
    if (level > 0) overlay.tdsMenusAbertos.emplace_back(panel);
    return {panel, overlay};
}

// The first two items must keep their places, because addDesktopOverlay opens their sub-menus
// beside rows 0 and 1. An item put before them means changing those row numbers as well.
void addMainMenu(const Menu& menu, TraduzCanvasPC& texts, QenMobileControls& controls) {
    texts.Controles = menu.add("Controles", "Controles", "sports_esports", &Overlay::clicouBotaoControles);
    texts.SeuOnibus = menu.add("SeuOnibus", "Seu ônibus", "directions_bus", &Overlay::clicouBotaoAjustesBusao);
    // Without a moving sky, the sun and the sky are set in the same panel as the destination sign.
    texts.HoraEClima = menu.add("HoraEClima", "Hora e clima", "wb_sunny", [&controls](Overlay& overlay) {
        controls.canvasCeuDinamicoObj ? overlay.clicouTempoEClima() : overlay.clicouLetreiro();
    });
    texts.Relatorio = menu.add("Relatorio", "Relatório", "assignment", &Overlay::clicouBotaoRelatorio);
    texts.SalvarJogo = menu.add("SalvarJogo", "Salvar jogo...", "save", &Overlay::clicouSalvarJogo);
    texts.CarregarJogo = menu.add("CarregarJogo", "Carregar jogo...", "folder_open", &Overlay::clicouCarregarJogo);
    menu.add("Console", "Console", "terminal", &Overlay::clicouConsole);

    Object& volume = Ui::addRect(menu.panel, "Volume", Ui::line(kItemHeight));
    Ui::addIcon(volume, "volume_up", Place::at(Anchor::kLeft, {2, 0}, {46, kItemHeight}), 21);
    menu.overlay.sliderVolume = Ui::addBareSlider(volume, "PCVolume", {}, Place::inset(42, 0, Theme::kGap, 0));
    // The callback drops the value it receives and only signals the overlay, which has the slider
    // in a field of its own. That field is therefore set first.
    menu.overlay.sliderVolume->onChange = [&overlay = menu.overlay](float) { overlay.sliderVolumeAlterou(); };
    Ui::addDivider(menu.panel);
    texts.Entrada = menu.add("Entrada", "Tela inicial", "home", &Overlay::clicouHome);
    texts.Sair = menu.add("Sair", "Sair do jogo", "logout", &Overlay::clicouSair);
}

void addControlsMenu(const Menu& menu, TraduzCanvasPC& texts) {
    // Makes an operation out of a method that needs one more argument. `kind` is copied because
    // the parameter is gone once `wheel` has returned.
    const auto wheel = [](int kind) { return [kind](Overlay& overlay) { overlay.clicouBotaoControleVolante(kind); }; };
    texts.Teclado = menu.add("Teclado", "Teclado", "keyboard", &Overlay::clicouBotaoControleTeclado);
    texts.Mouse = menu.add("Mouse", "Mouse", "mouse", &Overlay::clicouBotaoControleMouse);
    texts.TecladoNumerico =
        menu.add("TecladoNumerico", "Teclado numérico", "dialpad", &Overlay::clicouBotaoControleTecladoNumerico);
    texts.MouseETeclado =
        menu.add("MouseETeclado", "Mouse + teclado", "keyboard_alt", &Overlay::clicouBotaoControleMouseTeclado);
    texts.VolanteLogitech =
        menu.add("VolanteLogitech", "Volante Logitech", "steering_wheel", wheel(Overlay::kLogitech));
    texts.VolanteThrustmaster =
        menu.add("VolanteThrustmaster", "Volante Thrustmaster", "steering_wheel", wheel(Overlay::kThrustmaster));
    texts.VolanteGenerico =
        menu.add("VolanteGenerico", "Volante genérico", "steering_wheel", wheel(Overlay::kGenericWheel));
    Ui::addDivider(menu.panel);
    texts.SensibilidadeTeclado =
        menu.add("SensibilidadeTeclado", "Sensibilidade", "tune", &Overlay::clicouBotaoControleSensibilidade);
}

// The script sits on the window's own panel, so the buttons can hold it by reference: they go when
// it goes. The panel is returned hidden, for the console to open with the command `aero`.
Object& addAeroPanel(Object& parent) {
    const Ui::Window window = Ui::addWindow(parent, "Aerodinamica", inLanguage("Aerodinâmica", "Aerodynamics"), 420);
    auto& aero = window.panel.add<QenCanvasAeroSurface>();
    aero.inputDragCoefficient =
        Ui::addTextField(Ui::addCaptionedRow(window.body, inLanguage("Arrasto", "Drag")).row, "Arrasto", Ui::share());
    aero.inputDownForceCoefficient =
        Ui::addTextField(Ui::addCaptionedRow(window.body, "Downforce").row, "Sustentacao", Ui::share());
    Object& row = Ui::addRow(window.body, "Acoes");
    Ui::addButton(row, "AeroFechar", {inLanguage("Fechar", "Close")}, Ui::share(), [&aero] { aero.Fechar(); });
    Ui::addButton(row, "AeroAplicar", {.text = inLanguage("Aplicar", "Apply"), .style = Ui::ButtonStyle::Primary},
                  Ui::share(), [&aero] { aero.aplicarInputCoeficientes(); });
    window.panel.setActive(false);
    return window.panel;
}

// The whole text must match exactly, so `Aero` counts as unknown. The command is logged first and
// thus stands above any warning it leads to. Known commands work as switches: typing one a second
// time undoes the first.
void runCommand(QenConsole& console, const std::string& command) {
    Log::info("> {}", command);
    console.txtField->setText("");
    if (command == "aero")
        flip(console.objCanvasAeroForce);
    else if (command == "info")
        flip(console.objCanvasInspector);
    else
        Log::warning("{}", inLanguage("Comando desconhecido", "Unknown command"));
}

Object& addConsole(Object& parent, Overlay& overlay) {
    Object& layer = Ui::addRect(parent, "objConsole", Place::fill());
    auto& console = layer.add<QenConsole>();
    const Ui::Window window = Ui::addWindow(layer, "Console", "Console", 900, [&overlay] { overlay.clicouConsole(); });
    LogView::addTo(window.body, Ui::line(230));
    Label& help = Ui::addParagraph(window.body, "", {12, Theme::kMutedText});
    help.object().add<InfoDisplay>();
    help.object().setActive(false);
    console.objCanvasInspector = help.object();
    Ui::addParagraph(
        window.body,
        inLanguage("aero: coeficientes aerodinâmicos   ·   info: notas de desenvolvimento (com as informações técnicas "
                   "ligadas)",
                   "aero: aerodynamic coefficients   ·   info: development notes (with the technical figures on)"),
        Ui::kNoteText);
    console.txtField = Ui::addTextField(window.body, "Comando");
    // The console can be captured by reference because it sits on `layer`, which also holds this
    // field.
    console.txtField->onSubmit = [&console](const std::string& command) { runCommand(console, command); };
    // The panel's parent is the layer and not the console's window, so it is laid out on its own
    // but still disappears when the layer is hidden.
    console.objCanvasAeroForce = addAeroPanel(layer);
    layer.setActive(false);
    return layer;
}

} // namespace

void addDesktopOverlay(const Hud& hud) {
    Object& root = Ui::addCanvas("CanvasPC", kOverlayOrder);
    auto& overlay = root.add<Overlay>();
    auto& texts = root.add<TraduzCanvasPC>();
    overlay.objConsole = addConsole(root, overlay);
    Object& layer = Ui::addRect(root, "canvasPCGeral", Place::fill());
    layer.setActive(false);
    overlay.canvasPCGeral = layer;

    addMainMenu(addMenu(layer, overlay, "MenuPC", 0, 0), texts, hud.controls);
    const Menu schemes = addMenu(layer, overlay, "menuControles", 1, 0);
    overlay.menuControles = schemes.panel;
    addControlsMenu(schemes, texts);
    const Menu bus = addMenu(layer, overlay, "menuAjustesBusao", 1, 1);
    overlay.menuAjustesBusao = bus.panel;
    texts.Letreiros = bus.add("Letreiros", "Letreiros", "signpost", &Overlay::clicouLetreiro);
    texts.AjusteDoBanco =
        bus.add("AjusteDoBanco", "Ajuste do banco", "airline_seat_recline_normal", &Overlay::clicouBancoMotorista);
}

} // namespace vantor

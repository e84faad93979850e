/*
 * Builds two popups of the driving interface: a grid of bus functions and a panel for adjusting
 * the driver's seat. Their buttons call operations of QenMobileControls, either through hud.call
 * or, for the seat's steps, directly with -1 or 1. Both panels are handed to hud.controls, and the
 * seat's labels to hud.texts.
 */
#include "bus/QENControlesBus.h"
#include "content/hud/Hud.h"

namespace vantor {
namespace {

using Controls = QenMobileControls;
using Bus = const QENControlesBus&;

// The captions are chosen by language while the panel is being built and their labels are not kept
// here, unlike those of the seat panel.
void addFunctions(const Hud& hud) {
    const Ui::Window window =
        hud.addPopup("grupoBotoesFuncoesBusao", inLanguage("Funções do ônibus", "Bus functions"), 620);
    window.panel.get<UiRect>()->setPlace(Place::at(Anchor::kBottom, {0, 136}, {620, 0}));
    hud.controls.grupoBotoesFuncoesBusao = window.panel;
    Object& grid = Ui::addGrid(window.body, "Botoes", 5);
    // Adds one button to the grid. The colour and the test go together: with an empty test the
    // button gets no light, and the colour has no effect.
    const auto add = [&](const char* name, const char* icon, const std::string& text, Hud::Operation operation,
                         Color color = {}, Hud::BusTest isOn = {}) {
        Button& button = Ui::addButton(grid, name, {text, icon}, Ui::line(84), hud.call(operation));
        if (isOn) hud.lightWhen(button.object(), color, std::move(isOn));
    };
    // The light asks the bus for its state and does not count clicks, so it stays right when
    // something other than this button switches the high beam. The entries below work the same
    // way.
    add("FarolAlto", "high_beam", inLanguage("Farol alto", "High beam"), &Controls::TocaFarolAlto, Theme::kBlue,
        [](Bus bus) { return bus.farolAltoAceso; });
    add("Limpadores", "wipers", inLanguage("Limpadores", "Wipers"), &Controls::ToqueLimpadores, Theme::kGreen,
        [](Bus bus) { return bus.limpadoresAtivados; });
    add("LuzesInternas", "cabin_light", inLanguage("Luzes internas", "Interior lights"), &Controls::TocaLuzesInternas,
        Theme::kAccent, [](Bus bus) { return bus.luzInterna1Ativada; });
    add("ArCondicionado", "ac_unit", inLanguage("Ar-condicionado", "Air conditioning"), &Controls::TocaArCondicionado,
        Theme::kBlue, [](Bus bus) { return bus.arCondicionadoLigado; });
    add("Parasol", "sun_visor", inLanguage("Quebra-sol", "Sun visor"), &Controls::TocaParasol, Theme::kAccent,
        [](Bus bus) { return bus.parasolASU.open; });
    add("JanelaMotorista", "driver_window", inLanguage("Janela do motorista", "Driver's window"),
        &Controls::TocaJanelasMotorista, Theme::kAccent, [](Bus bus) { return bus.janelasAWD.open; });
    add("JanelasPassageiros", "windows", inLanguage("Janelas do salão", "Saloon windows"),
        &Controls::TocaJanelasPassageiros, Theme::kAccent, [](Bus bus) { return bus.janelasAWBK.open; });
    add("Alcapao", "roof_hatch", inLanguage("Alçapão", "Roof hatch"), &Controls::Abrebag, Theme::kAccent,
        [](Bus bus) { return bus.tampoesAEM1.open; });
    // This button has no test, so it never lights up: it calls an operation and has no state of
    // the bus to show.
    add("AjusteBanco", "airline_seat_recline_normal", inLanguage("Ajustar o banco", "Adjust the seat"),
        &Controls::CliqueBotaoAjusteBancoMotorista);
}

void addSeat(const Hud& hud) {
    Controls& controls = hud.controls;
    TraduzCanvasGame& texts = hud.texts;
    const Ui::Window window = hud.addPopup("grupoBotoesPosicaoBancoMotorista", inLanguage("Banco", "Seat"), 340);
    // At the side, to leave the view that is being adjusted in sight.
    window.panel.get<UiRect>()->setPlace(Place::at(Anchor::kTopLeft, {Hud::kMargin, 76}, {340, 0}));
    controls.grupoBotoesPosicaoBancoMotorista = window.panel;

    // Adds a row with a caption, a minus and a plus button, and returns the caption's label. The
    // member function pointer says which setting the row adjusts, so one lambda serves all six
    // rows.
    const auto addSteps = [&](const std::string& name, const char* text, void (Controls::*adjust)(int)) -> Label& {
        const Ui::CaptionedRow line = Ui::addCaptionedRow(window.body, text);
        for (const int step : {-1, 1}) {
            // The step and the pointer are copied, because the handler is called long after the
            // loop has ended. The controls are held by reference and must outlive the buttons.
            const auto onClick = [&controls, adjust, step] { (controls.*adjust)(step); };
            // The sign becomes part of the object's name: "PosVertical" gives "PosVertical-" for
            // -1 and "PosVertical+" for 1. Both buttons have repeats set, which suits an
            // adjustment made of many small steps; the buttons of the grid below do not.
            Ui::addButton(line.row, name + (step < 0 ? "-" : "+"), {.icon = step < 0 ? "remove" : "add"},
                          Place::sized(56, Theme::kControlHeight), onClick)
                .repeats = true;
        }
        return line.label;
    };
    // The captions of this panel are given in Portuguese only, without inLanguage. Each label goes
    // into its own field of hud.texts, so a new row needs a field there as well.
    texts.opBancosGiroHorizontal =
        addSteps("GiroHorizontal", "Giro horizontal", &Controls::BtAjusteBancoGiroHorizontal);
    texts.opBancosGiroVertical = addSteps("GiroVertical", "Giro vertical", &Controls::BtAjusteBancoGiroVertical);
    texts.opBancosPosLateral = addSteps("PosLateral", "Posição lateral", &Controls::BtAjusteBancoVaiProsLados);
    texts.opBancosPosVertical = addSteps("PosVertical", "Cima/Baixo", &Controls::BtAjusteBancoCimaBaixo);
    texts.opBancosPosFrenteTras = addSteps("PosFrenteTras", "Frente/Trás", &Controls::BtAjusteBancoFrenteTras);
    texts.opBancosFOV = addSteps("CampoDeVisao", "Campo de visão", &Controls::BtAjusteBancoFOV);

    Object& grid = Ui::addGrid(window.body, "Acoes", 2);
    // Unlike the rows above, these buttons take operations without an argument and can go through
    // hud.call. "OK" alone is styled as the primary button.
    const auto add = [&](const char* name, const char* text, Hud::Operation operation,
                         Ui::ButtonStyle style = Ui::ButtonStyle::Plain) {
        return Ui::addButton(grid, name, {text, "", style, 16}, Ui::line(), hud.call(operation)).label;
    };
    texts.opBancosUltimoSalvo = add("opBancosUltimoSalvo", "Último salvo", &Controls::BtAjusteBancoRecarregaUltimoSave);
    texts.opBancosReset = add("opBancosReset", "Restaurar padrão", &Controls::BtAjusteBancoReset);
    texts.opBancosSalvar = add("opBancosSalvar", "Salvar", &Controls::BtAjusteBancoSalvaPosicao);
    texts.opBancosTestar = add("opBancosTestar", "OK", &Controls::BtAjusteBancoTestaPosicao, Ui::ButtonStyle::Primary);
}

} // namespace

void addBusPanels(const Hud& hud) {
    addFunctions(hud);
    addSeat(hud);
}

} // namespace vantor

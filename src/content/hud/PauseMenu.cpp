/*
 * Builds the pause layer, with its choices beside a list of keys, and the small keys in the top
 * left corner. Clicks on either go to member functions of the controls, several of which can be
 * reached both ways. The layer starts hidden and is handed to the controls as ativarAoPausar;
 * rules run in every frame hide its window behind an open pop-up and swap the icon of the pause
 * key. Captions and key names are looked up once, while the menu is being built.
 */
#include "content/hud/Hud.h"
#include "controls/QenInputConstants.h"
#include "controls/Visibility.h"

namespace vantor {
namespace {

using Controls = QenMobileControls;
using Actions = QenInputConstants;

// One line of the key list. Keys of `actions` are looked up by their binding, while `fixedKey` is
// printed as it stands, for functions listed without an action.
struct KeyHelp {
    const char* portuguese;
    const char* english;
    // In the order in which the caps are to appear from left to right, matching the caption where
    // it names several.
    std::vector<const char*> actions;
    const char* fixedKey = nullptr;
};

const KeyHelp kKeyHelp[] = {
    {"Acelerar / frear", "Throttle / brake", {Actions::strKeyThrottle, Actions::strKeyBrake}},
    {"Virar", "Steer", {Actions::strKeyLeftTurn, Actions::strKeyRightTurn}},
    {"Ré / neutro / frente",
     "Reverse / neutral / drive",
     {Actions::strAutomaticReverse, Actions::strAutomaticNeutral, Actions::strAutomaticDrive}},
    {"Reduzir / subir marcha", "Gear down / up", {Actions::strManualGearDown, Actions::strManualGearUp}},
    {"Freio de mão", "Parking brake", {Actions::strHandbrake}},
    {"Chave geral", "Electric power", {Actions::strTurnOnElectric}},
    {"Partida (segure)", "Start the engine (hold)", {}, "K"},
    {"Portas",
     "Doors",
     {Actions::strRightDoor1, Actions::strRightDoor2, Actions::strRightDoor3, Actions::strRightDoor4}},
    {"Setas", "Blinkers", {Actions::strLeftBlinker, Actions::strRightBlinker}},
    {"Pisca-alerta", "Hazard lights", {Actions::strEmergencyLights}},
    {"Farol baixo / alto", "Low / high beam", {Actions::strLowBeam, Actions::strHighBeam}},
    {"Limpadores", "Wipers", {Actions::strWipers}},
    {"Buzina", "Horn", {Actions::strHorn}},
    {"Luzes internas",
     "Interior lights",
     {Actions::strInternalLights1, Actions::strInternalLights2, Actions::strInternalLights3}},
    {"Próxima câmera", "Next camera", {Actions::strCamera1}},
    {"Olhar para os lados", "Look left / right", {Actions::strCamera2, Actions::strCamera3}},
    {"Câmera do painel / livre", "Dashboard / free camera", {Actions::strButtonsCamera, Actions::strFreeCamera}},
    {"Foto da tela", "Screenshot", {Actions::strScreenshot}},
    {"Ocultar os botões", "Hide the buttons", {}, "Ctrl+Space"},
    {"Menu rápido (segure)", "Quick menu (hold)", {}, "Alt"},
};

void addKeyList(Object& parent) {
    Object& grid = Ui::addGrid(parent, "Teclas", 2, Ui::share(), 0);
    for (const KeyHelp& help : kKeyHelp) {
        // The outer rectangle takes the grid's slot; the inner one is free for placing caps and
        // caption by anchor, with padding on the left.
        Object& cell =
            Ui::addRect(Ui::addRect(grid, "Tecla", Ui::line(37)), "Conteudo", Place::inset(Theme::kPadding, 0, 0, 0));
        // The width taken up so far, measured from the right edge.
        float used = help.fixedKey ? Ui::addKeyCap(cell, help.fixedKey, Anchor::kRight, {}) : 0;
        // Caps are laid from the right edge inwards, so the actions are walked backwards to read
        // in their listed order. With caps 30 and 40 wide, the last sits at 0 and the one before
        // it at 34; `used` ends at 78, and the caption stops there.
        for (auto action = help.actions.rbegin(); action != help.actions.rend(); ++action)
            used += Ui::addKeyCap(cell, shortcutOf(*action), Anchor::kRight, {used, 0}) + 4;
        Ui::addLabel(cell, inLanguage(help.portuguese, help.english), Place::inset(0, 0, used, 0), Ui::kNoteText);
    }
}

void addChoices(const Hud& hud, Object& parent) {
    Object& column = Ui::addColumn(parent, "Escolhas", Place::sized(250, 0));
    // Hands back the button so that a caller can restyle it, as is done for the first choice. The
    // references it captures are used only while this function runs.
    const auto add = [&](const char* name, const std::string& text, const char* icon,
                         Hud::Operation operation) -> Button& {
        return Ui::addButton(column, name, {text, icon}, Ui::line(), hud.call(operation));
    };
    Ui::restyle(add("Continuar", inLanguage("Continuar", "Resume"), "play_arrow", &Controls::ClicouPausaDespausa),
                Ui::ButtonStyle::Primary);
    add("PausaSalvar", inLanguage("Salvar / carregar", "Save / load"), "save", &Controls::ClicouSaveGame);
    add("PausaControles", inLanguage("Controles", "Controls"), "sports_esports",
        &Controls::AtivaDesativaDropdownControles);
    add("PausaOpcoes", inLanguage("Linha e opções", "Route and options"), "tune", &Controls::CliqueBotaoExtras);
    add("PausaRelatorio", inLanguage("Relatório da viagem", "Trip report"), "assignment",
        &Controls::MostrarRelatorioFinalDaViagem);
    add("PausaInicio", inLanguage("Início", "Home"), "home", &Controls::BotaoHome);
    add("PausaSair", inLanguage("Sair do jogo", "Exit game"), "logout", &Controls::BotaoSair);
}

} // namespace

void addPauseMenu(const Hud& hud) {
    // Placed under the root, because the driving canvas is hidden while the game is paused.
    Object& layer = Ui::addRect(hud.root, "ativarAoPausar", Place::fill());
    hud.controls.ativarAoPausar = layer;
    layer.setActive(false);
    Ui::addScrim(layer).color.a = 0.35f;
    const Ui::Window window = Ui::addWindow(layer, "Pausa", inLanguage("Jogo pausado", "Paused"), 960);
    // The table's 20 entries fill two columns of 10 lines, 10 * 37 = 370 units high. A further
    // entry would start an eleventh line and needs a taller row.
    Object& row = Ui::addRow(window.body, "Colunas", Ui::line(370));
    addChoices(hud, row);
    addKeyList(row);
    // Hud is captured by value because the rule outlives this call; the copy holds references to
    // the same objects. The pause window steps aside while a pop-up shows and returns once none
    // does.
    hud.always([&panel = window.panel, hud] { panel.setActive(!hud.popupShows()); });

    // Also under the root, so the key stays within reach during a pause.
    Object& pause = hud.addKeyRow(hud.root, "CantoDaPausa", Anchor::kTopLeft, Vec2(Hud::kMargin));
    Object& key = hud.addKey(pause, {"Pausar", "pause", inLanguage("Pausar", "Pause"), shortcutOf(Actions::strPause)},
                             &Controls::ClicouPausaDespausa);
    // The first label below the key is its symbol, whose text names the icon to draw.
    hud.always([&icon = *key.getInChildren<Label>()] { icon.text = Controls::taPausado ? "play_arrow" : "pause"; });

    // Starts right of the pause key: 14 + 52 + 6 = 72 units from the edge. Under the driving
    // canvas, these keys vanish in a pause, when the layer's choices offer the same operations.
    Object& menus = hud.addKeyRow(hud.driving, "Menus", Anchor::kTopLeft,
                                  {Hud::kMargin + Hud::kKeySide + Hud::kKeyGap, Hud::kMargin});
    hud.addKey(
        menus,
        {"Controles", "sports_esports", inLanguage("Controles", "Controls"), shortcutOf(Actions::strControlSelection)},
        &Controls::AtivaDesativaDropdownControles);
    hud.addKey(
        menus,
        {"Extras", "tune", inLanguage("Linha e opções", "Route and options"), shortcutOf(Actions::strExtraControls)},
        &Controls::CliqueBotaoExtras);
    // This shortcut is a fixed text, unlike those of its neighbours, and does not follow a
    // binding.
    hud.addKey(menus, {"Salvar", "save", inLanguage("Salvar / carregar", "Save / load"), "Alt+S"},
               &Controls::ClicouSaveGame);
}

} // namespace vantor

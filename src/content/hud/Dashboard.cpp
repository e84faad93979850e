/*
 * Builds what the driver sees and presses on the road: speedometer, switches, doors, ignition and
 * gears. A press runs an operation of QenMobileControls; the way back goes through tests and hooks
 * registered with `hud`, which read the bus or the controls and set lamps, texts and visibility.
 * Keys that the controls have to reach themselves are stored in their fields. The hooks hold
 * references to widgets, so a widget must live as long as its hook. Most parts hang under
 * `hud.driving`, but the horn and the display script belong to `hud.root`.
 */
#include "bus/QENControlesBus.h"
#include "content/hud/Hud.h"
#include "controls/QenInputConstants.h"
#include "controls/Visibility.h"
#include "controls/displays/FPSDisplayNovo.h"
#include "controls/onscreen/BotaoDesligaMotor.h"
#include "controls/onscreen/Buzina.h"
#include "platform/input/Input.h"

namespace vantor {
namespace {

using Controls = QenMobileControls;
using Actions = QenInputConstants;
using Bus = const QENControlesBus&;

constexpr Vec2 kClusterSize{168, Hud::kKeySide}; ///< Any taller, it would cover the cab's dials.
constexpr float kKeyPitch = Hud::kKeySide + Hud::kKeyGap;
constexpr int kWingKeys = 4;
// Four keys have three gaps between them, so one gap is taken off.
constexpr float kWingWidth = kWingKeys * kKeyPitch - Hud::kKeyGap;
// Half the cluster is 84, so a wing begins one gap past the speedometer's edge.
constexpr float kWingInside = kClusterSize.x / 2 + Theme::kGap; ///< From the middle of the screen.
constexpr float kColumnWidth = 202;
constexpr float kAbovePedals = 194;

/// A row of keys on the left (-1) or right (1) of the speedometer, `level` rows up. An upper row starts at the outer
/// end, clear of the cab's dials.
Object& addWing(const Hud& hud, Object& parent, std::string name, float side, int level) {
    // Half a wing is added because the place is given by its centre; the inner edge then falls at
    // kWingInside on both sides.
    const Place holder =
        Place::at(Anchor::kBottom, {side * (kWingInside + kWingWidth / 2), Hud::kMargin + kKeyPitch * float(level)},
                  {kWingWidth, Hud::kKeySide});
    // Equal tests mean the right end. The left wing on level 0 gives true == true and packs its
    // keys to the right, against the speedometer; on level 1 it gives true == false and packs them
    // to the left, the outer end. The right wing mirrors both.
    const bool fromTheRight = (side < 0) == (level == 0);
    return hud.addKeyRow(Ui::addRect(parent, name, holder), "Teclas", fromTheRight ? Anchor::kRight : Anchor::kLeft,
                         {});
}

// The holder lies exactly over the innermost slot of the left wing, which addSwitches keeps free
// with the spacer "LugarDaBuzina". The two are tied only by their numbers: if the spacer moves
// within its row, this place must be changed too.
void addHorn(const Hud& hud) {
    // It reads the horn's key, so it stays active, though unseen, while the rest of the dashboard is hidden.
    Object& holder = hud.addFading(
        hud.root, "SuporteBuzina",
        Place::at(Anchor::kBottom, {-kWingInside - Hud::kKeySide / 2, Hud::kMargin}, Vec2(Hud::kKeySide)));
    Object& horn =
        hud.addHeldKey<Buzina>(holder, {"Buzina", "horn", inLanguage("Buzina", "Horn"), shortcutOf(Actions::strHorn)})
            .object();
    hud.lightWhen(horn, Theme::kAccent, [] { return Buzina::buzinaTocando; });
    hud.always([&fade = horn.add<UiGroup>(), &driving = hud.driving] { fade.alpha = float(driving.activeSelf()); });
}

void addSwitches(const Hud& hud) {
    Object& left = addWing(hud, hud.driving, "AsaEsquerda", -1, 0);
    // Ties a key's press, shortcut and lamp together. The lamp follows the state of the bus and
    // not the press, so it stays right when that state changes by another route.
    const auto key = [&](Object& row, const char* name, const char* icon, const std::string& tooltip,
                         const char* action, Hud::Operation operation, Color color, Hud::BusTest test) {
        hud.lightWhen(hud.addKey(row, {name, icon, tooltip, shortcutOf(action)}, operation), color, std::move(test));
    };
    // Hazard lights count for both blinkers, and `luzPiscando` makes the lamp flash with the bus:
    // with the hazards on and that flag false, the key is dark for the moment, while the hazard
    // key itself stays lit.
    key(left, "SetaEsquerda", "blinker_left", inLanguage("Seta esquerda", "Left blinker"), Actions::strLeftBlinker,
        &Controls::ToqueSetaEsquerda, Theme::kGreen,
        [](Bus bus) { return (bus.setaEsquerdaAtivada || bus.piscaAlertaAtivado) && bus.luzPiscando; });
    key(left, "FarolBaixo", "low_beam", inLanguage("Farol baixo", "Low beam"), Actions::strLowBeam,
        &Controls::TocaFarolBaixo, Theme::kGreen, [](Bus bus) { return bus.farolBaixoAceso; });
    key(left, "PiscaAlerta", "hazard", inLanguage("Pisca-alerta", "Hazard lights"), Actions::strEmergencyLights,
        &Controls::TocaPiscaAlerta, Theme::kRed, [](Bus bus) { return bus.piscaAlertaAtivado; });
    // Fourth and last in a row packed to the right, so the free slot is the one beside the
    // speedometer.
    Ui::addRect(left, "LugarDaBuzina", Place::sized(Hud::kKeySide, Hud::kKeySide));
    addHorn(hud);

    Object& right = addWing(hud, hud.driving, "AsaDireita", 1, 0);
    key(right, "FreioDeMao", "parking_brake", inLanguage("Freio de estacionamento", "Parking brake"),
        Actions::strHandbrake, &Controls::TocaFreioDeMao, Theme::kRed, [](Bus bus) { return bus.freioDeMaoAtivado; });
    key(right, "Portas", "door", inLanguage("Botões das portas", "Door buttons"), "", &Controls::CliqueBotaoPortas,
        Theme::kAccent, [](Bus bus) { return bus.temPortaAberta; });
    hud.addKey(right, {"Funcoes", "apps", inLanguage("Funções do ônibus", "Bus functions")},
               &Controls::CliqueBotaoFuncoesDoBusao);
    key(right, "SetaDireita", "blinker_right", inLanguage("Seta direita", "Right blinker"), Actions::strRightBlinker,
        &Controls::ToqueSetaDireita, Theme::kGreen,
        [](Bus bus) { return (bus.setaDireitaAtivada || bus.piscaAlertaAtivado) && bus.luzPiscando; });
}

// Describes a door by pointers to members, so that one loop serves both sides: what a press runs,
// which flag of the bus tells that the door is open, and which field of the controls receives the
// key.
struct Door {
    Hud::Operation toggle;
    bool QENControlesBus::*open;
    Ref<Object> Controls::*link; ///< The canvas has none for a fourth door.
};

// The position in the table gives the door its number, counted from 1, so the entries must stay in
// order.
constexpr Door kRightDoors[] = {{&Controls::TocaPortaDir1, &QENControlesBus::R1open, &Controls::btPortaDir1},
                                {&Controls::TocaPortaDir2, &QENControlesBus::R2open, &Controls::btPortaDir2},
                                {&Controls::TocaPortaDir3, &QENControlesBus::R3open, &Controls::btPortaDir3},
                                {&Controls::TocaPortaDir4, &QENControlesBus::R4open, nullptr}};
constexpr Door kLeftDoors[] = {{&Controls::TocaPortaEsq1, &QENControlesBus::L1open, &Controls::btPortaEsq1},
                               {&Controls::TocaPortaEsq2, &QENControlesBus::L2open, &Controls::btPortaEsq2},
                               {&Controls::TocaPortaEsq3, &QENControlesBus::L3open, &Controls::btPortaEsq3},
                               {&Controls::TocaPortaEsq4, &QENControlesBus::L4open, nullptr}};

void addDoors(const Hud& hud, Object& group, bool left) {
    Object& row = addWing(hud, group, left ? "PortasEsquerdas" : "PortasDireitas", left ? -1 : 1, 1);
    int count = 0;
    for (const Door& door : left ? kLeftDoors : kRightDoors) {
        const std::string number = std::to_string(++count);
        const std::string tooltip =
            left ? inLanguage("Porta esquerda ", "Left door ") : inLanguage("Porta direita ", "Right door ");
        // A left door borrows the shortcut of the right door with the same number and puts the
        // shift sign before it: the second left door shows ⇧ and the key of "Right Door 2".
        const std::string shortcut = (left ? "⇧" : "") + shortcutOf("Right Door " + number);
        Object& key = hud.addKey(row, {(left ? "PortaEsq" : "PortaDir") + number, "door", tooltip + number, shortcut},
                                 door.toggle);
        hud.lightWhen(key, Theme::kAccent, [door](Bus bus) { return bus.*door.open; });
        // The icon is looked up before the number's label is added below, so the search cannot
        // return that label. An icon is a label whose text names the glyph, so a new text changes
        // the picture.
        hud.withBus([&icon = *key.getInChildren<Label>(), door](Bus bus) {
            icon.text = bus.*door.open ? "door_open" : "door";
        });
        Ui::addLabel(key, number, Place::at(Anchor::kTopRight, {1, 2}, {12, 14}),
                     {11, Theme::kAccent, Align::Center, Font::Bold});
        key.setActive(false);
        // Keys are made for all the doors in the table and start hidden. Three go to fields of the
        // controls, and nothing here shows them again. The fourth has no field, so a hook compares
        // the bus's door count: 4 >= 4 shows it, and with 3 doors it stays hidden.
        if (door.link)
            hud.controls.*door.link = key;
        else
            hud.withBus([&key, left, count](Bus bus) {
                key.setActive((left ? bus.qtdePortasEsquerdas : bus.qtdePortasDireitas) >= count);
            });
    }
}

/// The speed, between the passengers aboard and the stop request; and the frame rate at the top of the screen.
void addCluster(const Hud& hud) {
    // The script sits on the root and not in the layer it is given, so hiding that layer does not
    // switch off the script's own object.
    auto& display = hud.root.add<FPSDisplayNovo>();
    Object& layer = Ui::addRect(hud.driving, "canvasFPSNovo", Place::fill());
    display.canvasFPSNovo = layer;
    Image& face = Ui::addButtonFace(layer, "Velocimetro", Ui::ButtonStyle::Glass,
                                    Place::at(Anchor::kBottom, {0, Hud::kMargin}, kClusterSize));
    face.cornerRadius = 13;
    face.color.a = 0.92f;
    // A readout that takes no press: the mouse drives over it, as the pedals reach down to the screen's foot.
    face.takesInput = false;
    // Not among the buttons that the interface cycle fades: the display follows its own switch.
    Object& cluster = face.object();
    display.txtVelocidade =
        Ui::addLabel(cluster, "0", Place::inset(36, 0, 36, 13), {32, Theme::kText, Align::Center, Font::Bold});
    Ui::addLabel(cluster, "km/h", Place::at(Anchor::kBottom, {0, 3}, {60, 14}), {11, Theme::kMutedText, Align::Center});

    Ui::addIcon(cluster, "people", Place::at(Anchor::kLeft, {8, 10}, {30, 24}), 20, Theme::kMutedText);
    Label& aboard = Ui::addLabel(cluster, "0", Place::at(Anchor::kLeft, {8, -11}, {30, 20}),
                                 {15, Theme::kText, Align::Center, Font::Bold});
    Label& bell =
        Ui::addIcon(cluster, "notifications_active", Place::at(Anchor::kRight, {8, 0}, {30, 30}), 24, Theme::kTrack);
    hud.withBus([&aboard, &bell](Bus bus) {
        aboard.text = std::to_string(bus.qtdePassageirosNoBusao);
        bell.color = bus.paradaSolicitadaAtivada ? Theme::kRed : Theme::kTrack;
    });

    Object& rate = Ui::addImage(layer, "Quadros", Place::at(Anchor::kTop, {0, Hud::kMargin}, {64, 22}),
                                Theme::kGlass.withAlpha(0.45f), 11)
                       .object();
    // The number is aligned to its right end, 32 from the right edge of a box 64 wide, and the
    // unit begins at 36. So "fps" stays put as digits come and go.
    display.txtFPS = Ui::addLabel(rate, "", Place::inset(4, 0, 32, 0), {12, Theme::kText, Align::End, Font::Bold});
    Ui::addLabel(rate, "fps", Place::inset(36, 0, 0, 0), {12});
}

void addIgnition(const Hud& hud, Object& column) {
    Object& row = Ui::addRow(column, "Ignicao", Ui::line(Hud::kKeySide), Hud::kKeyGap);
    Object& power = hud.addKey(
        row,
        {"Eletrica", "battery", inLanguage("Chave geral", "Electric power"), shortcutOf(Actions::strTurnOnElectric)},
        &Controls::TocaLigaDesligaOnibus);
    hud.lightWhen(power, Theme::kGreen, [](Bus bus) { return bus.onibusLigado; });
    Object& start =
        hud.addHeldKey<BotaoLigaMotor>(
               row, {"LigaMotor", "engine", inLanguage("Segure para dar a partida", "Hold to start the engine"), "K"})
            .object();
    hud.lightWhen(start, Theme::kGreen, [](Bus bus) { return bus.motorLigado; });
    // The component itself is kept, and not just its object, because the lamp asks it whether the
    // key is being held. The start key's lamp reads the engine's state instead.
    auto& stop = hud.addHeldKey<BotaoDesligaMotor>(
        row, {"DesligaMotor", "engine_off", inLanguage("Desligar o motor", "Stop the engine"), "Ctrl+K"});
    hud.lightWhen(stop.object(), Theme::kRed, [&stop] { return stop.held(); });
    hud.controls.botaoLigaMotor = start;
    hud.controls.botaoDesligaMotor = stop.object();
}

void addSelector(const Hud& hud, Object& column) {
    Object& row = Ui::addGrid(column, "CambioAutomatico", 3, Ui::line(), Hud::kKeyGap);
    const auto position = [&](const char* letter, const char* action, Hud::Operation select, int gear) -> Object& {
        Object& key = hud.addKey(row, {std::string("Marcha") + letter, "", letter, shortcutOf(action)}, select);
        hud.lightWhen(key, Theme::kAccent, [gear](Bus bus) { return bus.NDR == gear; });
        return key;
    };
    hud.controls.botaoMarchaR = position("R", Actions::strAutomaticReverse, &Controls::TocaMarchaR, kGearR);
    hud.controls.botaoMarchaN = position("N", Actions::strAutomaticNeutral, &Controls::TocaMarchaN, kGearN);
    hud.controls.botaoMarchaD = position("D", Actions::strAutomaticDrive, &Controls::TocaMarchaD, kGearD);
    // The selector and the gear lever test the same flag with opposite signs, so after the hooks
    // have run just one of them is active. Both exist from the start, so the gearbox can change at
    // any time without rebuilding the column.
    hud.always([&row, &controls = hud.controls] { row.setActive(!controls.ehCambioManual); });
}

// Each gear gets two keys that run the same operation: a plain one and a lit twin that starts
// hidden. They go to separate fields, which lets the controls swap them.
void addGearLever(const Hud& hud, Object& column) {
    struct Gate {
        const char* gear;
        const char* action;
        Hud::Operation select;
        Ref<Object> Controls::*plain;
        Ref<Object> Controls::*engaged;
    };
    // The order is the layout: in four columns, R 1 3 5 form the upper row and N 2 4 6 the lower
    // one, like the plate of a gear lever.
    static constexpr Gate kGates[] = {
        {"R", Actions::strManualReverse, &Controls::TocaMarchaManualR, &Controls::btManualR, &Controls::btManualRAtivo},
        {"1", Actions::strManualGear1, &Controls::TocaMarchaManual1, &Controls::btManual1, &Controls::btManual1Ativo},
        {"3", Actions::strManualGear3, &Controls::TocaMarchaManual3, &Controls::btManual3, &Controls::btManual3Ativo},
        {"5", Actions::strManualGear5, &Controls::TocaMarchaManual5, &Controls::btManual5, &Controls::btManual5Ativo},
        {"N", Actions::strManualNeutral, &Controls::TocaMarchaManualN, &Controls::btManualN, &Controls::btManualNAtivo},
        {"2", Actions::strManualGear2, &Controls::TocaMarchaManual2, &Controls::btManual2, &Controls::btManual2Ativo},
        {"4", Actions::strManualGear4, &Controls::TocaMarchaManual4, &Controls::btManual4, &Controls::btManual4Ativo},
        {"6", Actions::strManualGear6, &Controls::TocaMarchaManual6, &Controls::btManual6, &Controls::btManual6Ativo},
    };
    Object& grid = Ui::addGrid(column, "CambioManual", 4, Ui::line(), Hud::kKeyGap);
    for (const Gate& gate : kGates) {
        const std::string name = std::string("Manual") + gate.gear;
        // The twin is added straight after its plain key, so the gears keep their order in the
        // grid whichever of the two is shown.
        hud.controls.*gate.plain = hud.addKey(grid, {name, "", gate.gear, shortcutOf(gate.action)}, gate.select);
        Object& engaged = hud.addKey(grid, {name + "Ativo", "", gate.gear, shortcutOf(gate.action)}, gate.select);
        hud.lightWhen(engaged, Theme::kAccent, [] { return true; });
        engaged.setActive(false);
        hud.controls.*gate.engaged = engaged;
    }
    hud.always([&grid, &controls = hud.controls] { grid.setActive(controls.ehCambioManual); });
}

/// Ignition and gears, in the corner, or above the pedals when there are any.
void addTransmission(const Hud& hud) {
    Object& holder = hud.addFading(hud.driving, "Transmissao", Place::fill());
    Object& column = Ui::addColumn(
        holder, "Coluna", Place::at(Anchor::kBottomRight, Vec2(Hud::kMargin), {kColumnWidth, 0}), Hud::kKeyGap);
    addIgnition(hud, column);
    addSelector(hud, column);
    addGearLever(hud, column);
    // The column's height changes when the selector gives way to the lever, so its place is worked
    // out again each time. Half the height is added because the position is the centre: a column
    // 100 high above the pedals gets 194 + 50 = 244, and its lower edge stays at 194.
    hud.always([&place = *column.get<UiRect>(), &controls = hud.controls] {
        const bool hasPedals = isShown(controls.objAcelerador) || isShown(controls.objAceleradorDinamico);
        place.position.y = (hasPedals ? kAbovePedals : Hud::kMargin) + place.size.y / 2;
    });
}

} // namespace

void addDashboard(const Hud& hud) {
    addCluster(hud);
    addSwitches(hud);
    // Both door rows share this parent, so the controls can show or hide them through one object.
    Object& doors = Ui::addRect(hud.driving, "grupoBotoesPortas", Place::fill());
    hud.controls.grupoBotoesPortas = doors;
    addDoors(hud, doors, true);
    addDoors(hud, doors, false);
    addTransmission(hud);
}

} // namespace vantor

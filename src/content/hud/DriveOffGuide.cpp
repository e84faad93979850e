/*
 * Builds a checklist card that walks a keyboard driver through getting the bus to move. The rows
 * are laid out once, and callbacks registered through hud.withBus and hud.always then rewrite
 * their texts, icons and visibility from the bus state and the chosen control scheme. The
 * predicates about gear, doors and ignition feed both the rows and the last callback, which
 * decides whether the card shows at all. Some rows are picked up again as the card's last child,
 * so the order of the calls matters.
 */
#include "bus/QENControlesBus.h"
#include "content/hud/Hud.h"
#include "controls/QenInputConstants.h"
#include "controls/bridges/ModularInputQen.h"
#include "controls/onscreen/BotaoLigaMotor.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"

namespace vantor {
namespace {

using Actions = QenInputConstants;
using Bus = const QENControlesBus&;

constexpr float kWidth = 276;
constexpr float kRowHeight = 26;
constexpr float kCapHeight = 22;
constexpr float kMarkSize = 18;
// The test is strictly greater, so a bus rolling at exactly 5 is not yet under way.
constexpr float kUnderWayKmh = 5;
constexpr float kLingerSeconds = 5;

/// Gives the text.
Label& addHint(Object& card, std::string text, const std::vector<std::string>& keys) {
    Object& row = Ui::addRect(card, "Dica", Ui::line(kRowHeight));
    float used = 0;
    // The caps are anchored to the right edge, so they go in from last to first to read in the
    // given order. With a last cap 40 wide and a first one 30 wide, the offsets are 0 and 44, and
    // the label then stops 78 short of the edge.
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        used += Ui::addKeyCap(row, *key, Anchor::kRight, {used, 0}, kCapHeight) + 4;
    return Ui::addLabel(row, std::move(text), Place::inset(0, 0, used, 0), {15});
}

// Steps that use doneWhen go straight from Due to Done, so they can leave StepTexts::underWay
// empty.
enum class Progress { Due, UnderWay, Done };

struct StepTexts {
    std::string due;
    std::string done;
    std::string underWay = {}; ///< While it is being done, by the driver or by the bus itself.
};

/// A line of the checklist, which follows the bus: what is still to do is lit and shows its key, and what is done
/// is ticked off.
void addStep(const Hud& hud, Object& card, StepTexts texts, const std::string& key,
             std::function<Progress(Bus)> progressOf) {
    Object& row = Ui::addRect(card, "Passo", Ui::line(kRowHeight));
    Label& mark = Ui::addIcon(row, "", Place::at(Anchor::kLeft, {}, Vec2(kMarkSize)), kMarkSize);
    const float capWidth = Ui::addKeyCap(row, key, Anchor::kRight, {}, kCapHeight);
    // The cap is the last child only until the label is added. Taken after that, this reference
    // would be the label, and the step's text would vanish instead of its key.
    Object& cap = *row.childList().back();
    Label& label = Ui::addLabel(row, "", Place::inset(kMarkSize + 6, 0, capWidth + 4, 0), {15});
    // The callback outlives this call, so the texts and the predicate are copied, while the
    // widgets are held by reference and have to live as long as the callback does.
    hud.withBus([&label, &mark, &cap, texts, progressOf](Bus bus) {
        const Progress progress = progressOf(bus);
        const bool due = progress == Progress::Due;
        const bool done = progress == Progress::Done;
        label.text = due ? texts.due : done ? texts.done : texts.underWay;
        label.color = due ? Theme::kAccent : done ? Theme::kMutedText : Theme::kText;
        label.font = due ? Font::Bold : Font::Regular;
        mark.text = due ? "radio_button_unchecked" : done ? "check_circle" : "hourglass_top";
        mark.color = done ? Theme::kGreen : Theme::kAccent;
        // Hiding the cap leaves the label's right inset as it was, so the text keeps its width
        // when the step changes state.
        cap.setActive(due);
    });
}

Progress doneWhen(bool done) { return done ? Progress::Done : Progress::Due; }

/// The start-up routine and the on-screen button hold the key as the driver does.
bool ignitionHeld(Bus bus) {
    // The bridge may be null, and then the on-screen button's flag decides alone.
    const auto bridge = bus.object().getInChildren<ModularInputQen>();
    return BotaoLigaMotor::botaoLigaMotorTahApertado || (bridge && Input::held(bridge->ignitionKey));
}

// A manual gearbox is judged by its gear number and any other by its selector, so the field that
// does not apply is ignored.
bool inNeutral(Bus bus) { return bus.ehCambioManual ? bus.busMarchaManual == 0 : bus.NDR == kGearN; }

// An open door counts only on a bus with temAnjoDaGuarda set. On others the result is false
// whatever the doors do.
bool heldByDoors(Bus bus) { return bus.temAnjoDaGuarda && bus.temPortaAberta; }

bool cannotMove(Bus bus) {
    return !bus.onibusLigado || !bus.motorLigado || inNeutral(bus) || bus.freioDeMaoAtivado || heldByDoors(bus);
}

void addSchemeHints(const Hud& hud, Object& card) {
    const std::string pedals = inLanguage("Acelerar / frear", "Throttle / brake");
    const std::string steering = inLanguage("Virar", "Steer");
    const auto addFor = [&](std::vector<tdsControles> schemes, const std::string& text,
                            const std::vector<std::string>& keys) {
        // The label's parent is its row, so the key caps are switched along with the text. With
        // mouseETeclado, for instance, the shortcut row for the pedals and the mouse row for
        // steering show together.
        hud.always([&row = *addHint(card, text, keys).object().parent(), schemes] {
            row.setActive(std::ranges::count(schemes, QenMobileControls::tipoControleEscolhido) > 0);
        });
    };
    using enum tdsControles;
    addFor({teclado, mouseETeclado}, pedals, {shortcutOf(Actions::strKeyThrottle), shortcutOf(Actions::strKeyBrake)});
    addFor({teclado}, steering, {shortcutOf(Actions::strKeyLeftTurn), shortcutOf(Actions::strKeyRightTurn)});
    addFor({tecladoNumerico}, pedals, {"8", "2"});
    addFor({tecladoNumerico}, steering, {"4", "5", "6"});
    addFor({mouse}, pedals, {"Mouse ↑ ↓"});
    addFor({mouse, mouseETeclado}, steering, {"Mouse ← →"});
    // This row depends on the gearbox of the current bus, not on the control scheme.
    hud.withBus([&row = *addHint(card, inLanguage("Reduzir / subir marcha", "Gear down / up"),
                                 {shortcutOf(Actions::strManualGearDown), shortcutOf(Actions::strManualGearUp)})
                             .object()
                             .parent()](Bus bus) { row.setActive(bus.ehCambioManual); });
}

} // namespace

/// A card that shows a keyboard driver what is done and what is left before the bus will move. It leaves once the
/// bus is under way, and comes back when the throttle is pressed in vain.
void addDriveOffGuide(const Hud& hud) {
    Object& layer = hud.addFading(hud.driving, "Guia", Place::fill());
    Image& face = Ui::addImage(layer, "ComoPartir", Place::at(Anchor::kBottomLeft, Vec2(Hud::kMargin), {kWidth, 0}),
                               Theme::kGlass.withAlpha(0.92f), Theme::kPanelRadius);
    Object& card = face.object();
    // Stays hidden until the last callback below has run and found a reason to show it.
    card.setActive(false);
    Ui::makeColumn(card, 3, 14);
    Ui::addLabel(card, inLanguage("Para partir", "To drive off"), Ui::line(kRowHeight),
                 {.size = 18, .font = Font::Bold});
    addStep(hud, card,
            {inLanguage("Ligue a chave geral", "Switch the power on"), inLanguage("Chave geral ligada", "Power on"),
             inLanguage("Ligando a chave geral…", "Switching the power on…")},
            shortcutOf(Actions::strTurnOnElectric), [](Bus bus) {
                if (bus.onibusLigado) return Progress::Done;
                return bus.startingByItself ? Progress::UnderWay : Progress::Due;
            });
    // On the classic rig the engine runs with the power.
    addStep(hud, card,
            {inLanguage("Segure: dar a partida", "Hold to start the engine"),
             inLanguage("Motor ligado", "Engine running"), inLanguage("Dando a partida…", "Starting the engine…")},
            "K", [](Bus bus) {
                if (bus.motorLigado) return Progress::Done;
                // Holding the ignition without power is not cranking, so the step stays Due until
                // the power is on.
                const bool cranking = bus.onibusLigado && ignitionHeld(bus);
                return bus.startingByItself || cranking ? Progress::UnderWay : Progress::Due;
            });
    // This must directly follow its addStep: a row added in between would become the last child
    // and be switched instead.
    hud.withBus([&row = *card.childList().back()](Bus bus) {
        row.setActive(bus.scriptCarroTipo == tipoControleCarro::Modular);
    });
    addStep(hud, card,
            {inLanguage("Feche as portas", "Close the doors"), inLanguage("Portas fechadas", "Doors closed")},
            shortcutOf(Actions::strRightDoor1) + "–" + shortcutOf(Actions::strRightDoor4),
            [](Bus bus) { return doneWhen(!heldByDoors(bus)); });
    hud.withBus([&row = *card.childList().back()](Bus bus) { row.setActive(bus.temAnjoDaGuarda); });
    addStep(hud, card, {inLanguage("Engate a marcha", "Put it in gear"), inLanguage("Marcha engatada", "In gear")},
            shortcutOf(Actions::strAutomaticDrive), [](Bus bus) { return doneWhen(!inNeutral(bus)); });
    addStep(hud, card,
            {inLanguage("Solte o freio de mão", "Parking brake off"),
             inLanguage("Freio de mão solto", "Parking brake released")},
            shortcutOf(Actions::strHandbrake), [](Bus bus) { return doneWhen(!bus.freioDeMaoAtivado); });
    addSchemeHints(hud, card);
    addHint(card, inLanguage("Todas as teclas", "All the keys"), {shortcutOf(Actions::strPause)}).color =
        Theme::kMutedText;

    // hasDriven and showUntil are kept inside the callback between runs, hence mutable. The Hud is
    // copied because addDrivingHud holds it in a local variable.
    hud.withBus([&card, hud, hasDriven = false, showUntil = 0.0f](Bus bus) mutable {
        const bool underWay = bus.speedkmh > kUnderWayKmh;
        hasDriven = hasDriven || underWay;
        const bool stuck = QenMobileControls::inputAcelerador > 0 && cannotMove(bus);
        // Until the first drive the deadline is renewed on each run, so the card stays up. Later,
        // pressing the throttle with the parking brake on at second 100 keeps it until 105, and
        // longer while the throttle is held.
        if (!hasDriven || stuck) showUntil = Time::now() + kLingerSeconds;
        // Comes after the renewal so that movement wins: at 12 km/h in neutral with the throttle
        // pressed, the deadline just set is cleared again.
        if (underWay) showUntil = 0;
        // It gives way to a window, which it would stick out from under.
        const bool windowShows = hud.popupShows() || hud.controls.ehPraMostrarAjusteControles;
        // A window hides the card without stopping the clock, so a deadline can run out behind it.
        card.setActive(!QenMobileControls::usesTouchScheme() && Time::now() < showUntil && !windowShows);
    });
}

} // namespace vantor

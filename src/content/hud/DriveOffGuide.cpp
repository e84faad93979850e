#include "bus/QENControlesBus.h"
#include "content/hud/Hud.h"
#include "controls/QenInputConstants.h"
#include "platform/scene/Time.h"

namespace vantor {
namespace {

using Actions = QenInputConstants;
using Bus = const QENControlesBus&;

constexpr float kWidth = 276;
constexpr float kRowHeight = 26;
constexpr float kCapHeight = 22;
constexpr float kUnderWayKmh = 5;
constexpr float kLingerSeconds = 5;

/// Gives the text.
Label& addHint(Object& card, std::string text, const std::vector<std::string>& keys) {
    Object& row = Ui::addRect(card, "Dica", Ui::line(kRowHeight));
    float used = 0;
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        used += Ui::addKeyCap(row, *key, Anchor::kRight, {used, 0}, kCapHeight) + 4;
    return Ui::addLabel(row, std::move(text), Place::inset(0, 0, used, 0), {15});
}

/// It is listed for as long as it stands in the way.
void addStep(const Hud& hud, Object& card, std::string text, const std::string& key, const Hud::BusTest& isDue) {
    Label& label = addHint(card, std::move(text), {key});
    label.color = Theme::kAccent;
    label.font = Font::Bold;
    hud.withBus([&row = *label.object().parent(), isDue](Bus bus) { row.setActive(isDue(bus)); });
}

bool inNeutral(Bus bus) { return bus.ehCambioManual ? bus.busMarchaManual == 0 : bus.NDR == kGearN; }

bool heldByDoors(Bus bus) { return bus.temAnjoDaGuarda && bus.temPortaAberta; }

bool cannotMove(Bus bus) {
    return !bus.onibusLigado || !bus.motorLigado || inNeutral(bus) || bus.freioDeMaoAtivado || heldByDoors(bus);
}

void addSchemeHints(const Hud& hud, Object& card) {
    const std::string pedals = inLanguage("Acelerar / frear", "Throttle / brake");
    const std::string steering = inLanguage("Virar", "Steer");
    const auto addFor = [&](std::vector<tdsControles> schemes, const std::string& text,
                            const std::vector<std::string>& keys) {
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
    hud.withBus([&row = *addHint(card, inLanguage("Reduzir / subir marcha", "Gear down / up"),
                                 {shortcutOf(Actions::strManualGearDown), shortcutOf(Actions::strManualGearUp)})
                             .object()
                             .parent()](Bus bus) { row.setActive(bus.ehCambioManual); });
}

} // namespace

/// A card that tells a keyboard driver what is left to do before the bus will move. It leaves once the bus is under
/// way, and comes back when the throttle is pressed in vain.
void addDriveOffGuide(const Hud& hud) {
    Object& layer = hud.addFading(hud.driving, "Guia", Place::fill());
    Image& face = Ui::addImage(layer, "ComoPartir", Place::at(Anchor::kBottomLeft, Vec2(Hud::kMargin), {kWidth, 0}),
                               Theme::kGlass.withAlpha(0.92f), Theme::kPanelRadius);
    Object& card = face.object();
    card.setActive(false);
    Ui::makeColumn(card, 3, 14);
    Ui::addLabel(card, inLanguage("Para partir", "To drive off"), Ui::line(kRowHeight),
                 {.size = 18, .font = Font::Bold});
    addStep(hud, card, inLanguage("Ligue a chave geral", "Switch the power on"), shortcutOf(Actions::strTurnOnElectric),
            [](Bus bus) { return !bus.onibusLigado; });
    addStep(hud, card, inLanguage("Segure: dar a partida", "Hold to start the engine"), "K",
            [](Bus bus) { return !bus.motorLigado && bus.scriptCarroTipo == tipoControleCarro::Modular; });
    addStep(hud, card, inLanguage("Feche as portas", "Close the doors"),
            shortcutOf(Actions::strRightDoor1) + "–" + shortcutOf(Actions::strRightDoor4), heldByDoors);
    addStep(hud, card, inLanguage("Engate a marcha", "Put it in gear"), shortcutOf(Actions::strAutomaticDrive),
            inNeutral);
    addStep(hud, card, inLanguage("Solte o freio de mão", "Parking brake off"), shortcutOf(Actions::strHandbrake),
            [](Bus bus) { return bus.freioDeMaoAtivado; });
    addSchemeHints(hud, card);
    addHint(card, inLanguage("Todas as teclas", "All the keys"), {shortcutOf(Actions::strPause)}).color =
        Theme::kMutedText;

    hud.withBus([&card, hasDriven = false, showUntil = 0.0f](Bus bus) mutable {
        const bool underWay = bus.speedkmh > kUnderWayKmh;
        hasDriven = hasDriven || underWay;
        const bool stuck = QenMobileControls::inputAcelerador > 0 && cannotMove(bus);
        if (!hasDriven || stuck) showUntil = Time::now() + kLingerSeconds;
        if (underWay) showUntil = 0;
        card.setActive(!QenMobileControls::usesTouchScheme() && Time::now() < showUntil);
    });
}

} // namespace vantor

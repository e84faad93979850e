/*
 * Checks that the option pages keep what the player sets, by changing widgets, leaving the page
 * and reading the widgets or the stored preferences again. Two helpers work as a pair: one moves
 * the widgets off their values, the other lists the values for comparison. Further tests cover
 * input that can't be stored, a missing label, locked widgets and the warning on collisions.
 */
#include "MenuTest.h"
#include "menus/translation/OptionTexts.h"

namespace vantor {

using OptionScenesTest = MenuTest;

namespace {

// Lists toggles, then dropdowns, then sliders. Two lists can be compared because the same page
// yields its widgets in the same order; text fields are not included.
std::vector<float> valuesOf(Object& canvas) {
    std::vector<float> values;
    for (const auto& toggle : canvas.getAllInChildren<Toggle>())
        if (toggle->object().name() != "tgUsarCamera2") values.push_back(toggle->isOn()); // It always opens off.
    for (const auto& list : canvas.getAllInChildren<Dropdown>()) values.push_back(float(list->index()));
    for (const auto& slider : canvas.getAllInChildren<Slider>()) values.push_back(slider->value());
    return values;
}

void changeEverything(Object& canvas) {
    for (const auto& toggle : canvas.getAllInChildren<Toggle>())
        if (toggle->interactable) toggle->setOn(!toggle->isOn());
    // The index goes round within 0 to 2, so 2 becomes 0.
    for (const auto& list : canvas.getAllInChildren<Dropdown>())
        if (list->interactable) list->setIndex((list->index() + 1) % 3);
    // One step up, or from the maximum back to the minimum, so a slider at its end changes too.
    for (const auto& slider : canvas.getAllInChildren<Slider>())
        slider->setValue(slider->value() < slider->maxValue ? slider->value() + 1 : slider->minValue);
}

} // namespace

TEST_F(OptionScenesTest, EveryChangeComesBackWhicheverWayThePageIsLeft) {
    QENCONTROL::ehRodoviario = false;
    QenPrefs::SetString("idioma", "en-US");
    for (const char* page : {MenuScene::kGraphics, MenuScene::kExtras, MenuScene::kExtras2, MenuScene::kSimulation,
                             MenuScene::kSound, MenuScene::kVoices}) {
        for (const char* exit : {"Back", "Home"}) {
            open(page);
            changeEverything(canvas());
            // Read back from the widgets, so whatever a widget made of its new value is what has
            // to return.
            const std::vector<float> changed = valuesOf(canvas());
            press(exit);
            EXPECT_NE(Scenes::mainName(), page);
            open(page);
            EXPECT_EQ(valuesOf(canvas()), changed) << page << " by " << exit;
        }
    }
}

TEST_F(OptionScenesTest, AFrameRateThatIsNoWholeNumberKeepsTheStoredOne) {
    // One text is empty, the other is a number too large for a 32-bit int.
    for (const char* typed : {"", "99999999999"}) {
        QenPrefs::SetInt("maxFPS", 75);
        // The shadows act as a witness: they have to change from 0 to 1, which shows that the
        // refused frame rate doesn't keep the rest of the page from being stored.
        QenPrefs::SetInt("usarSombras", 0);
        open(MenuScene::kGraphics);
        widget<TextField>("maxFPS").setText(typed);
        press("checaSombras");
        pressKey(Key::Escape);
        EXPECT_EQ(Scenes::mainName(), MenuScene::kEntry) << typed;
        EXPECT_EQ(number("maxFPS"), 75) << typed;
        EXPECT_EQ(number("usarSombras"), 1) << typed;
    }
}

TEST_F(OptionScenesTest, ALabelThatIsMissingLeavesTheOthersTranslated) {
    QenPrefs::SetString("idioma", "pt-BR");
    open(MenuScene::kSound);
    auto& translation = *canvas().get<TraduzCenaOpSom>();
    // Copied now, because the label is destroyed before the comparison at the end.
    const std::string before = translation.somAmbiente->text;
    translation.somAmbiente->object().destroyNow();
    translation.AplicaTraducao("en-US");
    EXPECT_EQ(translation.somCarros->text, "Traffic car sounds");
    EXPECT_EQ(translation.opFrequenciasVozes->text, "Talking frequency");
    EXPECT_EQ(before, "Sons do ambiente");
}

TEST_F(OptionScenesTest, LockedWidgetsStoreTheirForcedValues) {
    QENCONTROL::ehRodoviario = true;
    // Both keys start with values other than the forced ones, so the checks can't pass on what was
    // there before.
    QenPrefs::SetInt("carregarTilesContinuamente", 0);
    QenPrefs::SetInt("configAICarros", 2);
    open(MenuScene::kExtras2);
    press("Aba op extras");
    press("Voltar");
    EXPECT_EQ(number("carregarTilesContinuamente"), 1);
    EXPECT_EQ(number("configAICarros"), 0);
    EXPECT_EQ(number("graficosMaisSimples"), 1);
}

TEST_F(OptionScenesTest, CollisionsWarnOnlyWhenThePlayerSwitchesThemOn) {
    QenPrefs::SetString("idioma", "en-US");
    // Collisions start switched on, so the first click below switches them off and the second one
    // on. That second click brings up the warning, whose button switches them off again.
    QenPrefs::SetInt("temColisao", 1);
    open(MenuScene::kExtras);
    frames(70);
    press("ativarColisao");
    press("ativarColisao");
    frames(30);
    press("Disable it");
    press("Voltar");
    EXPECT_EQ(number("temColisao"), 0);
}

} // namespace vantor

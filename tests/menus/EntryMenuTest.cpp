/*
 * Checks what the entry menu stores, shows and starts. The fixture has already opened the menu
 * with no settings, so each test begins just after the first-run preset was applied. Tests then
 * change preferences directly or by clicks, and load another scene and come back where storing or
 * restoring matters. Leaving the menu writes its toggles, which decides when a test may set those
 * keys itself.
 */
#include "MenuTest.h"
#include "core/GerenciaSaveGames.h"
#include "menus/entry/QENCanvasStart.h"
#include "platform/scene/Time.h"

namespace vantor {

using EntryMenuTest = MenuTest;

TEST_F(EntryMenuTest, TheFirstRunPresetReachesTheDiskAndIsAppliedOnce) {
    // Reads the file itself, as a preference held in memory alone would satisfy the next check
    // too.
    EXPECT_NE(Files::read(data.path() + "/settings.txt").value_or("").find("distanciaVisivel"), std::string::npos);
    EXPECT_EQ(number("distanciaVisivel"), 200);
    EXPECT_FALSE(widget<Button>("Continuar").interactable);
    // 321 differs from the preset's 200, so a preset applied again on reopening would show.
    QenPrefs::SetInt("distanciaVisivel", 321);
    open(MenuScene::kEntry);
    EXPECT_EQ(number("distanciaVisivel"), 321);
}

TEST_F(EntryMenuTest, LeavingStoresTheWeatherAndAResetForgetsIt) {
    // The language comes first, because the confirmation is clicked further down by its English
    // text.
    press("en-US");
    press("jogarANoite");
    press("jogarComChuva");
    open(MenuScene::kCredits);
    EXPECT_EQ(number("jogarANoite"), 1);
    EXPECT_EQ(number("tahChovendo"), 1);
    // The options tests expect the same step for a maxFPS of 30.
    EXPECT_FLOAT_EQ(Time::physicsStep(), 0.0334f);

    open(MenuScene::kEntry);
    press("Menu");
    press("Resetar");
    frames(30);
    press("Confirm, reset settings");
    EXPECT_EQ(number("jogarANoite"), 0);
    EXPECT_EQ(number("tahChovendo"), 0);
    EXPECT_EQ(number("maxCars"), 10);
}

TEST_F(EntryMenuTest, OptionsOpenAtOneClickAlsoWhenTheMenuComesBackWithThemOpen) {
    const auto optionsShow = [] { return Ui::locate("OpGraficos").has_value(); };
    press("Menu");
    ASSERT_TRUE(optionsShow());
    press("OpGraficos");
    press("Aba menuInicial");
    ASSERT_EQ(Scenes::mainName(), MenuScene::kEntry);
    EXPECT_TRUE(optionsShow());
    // The options are already showing here, so this click must not act as a switch that hides
    // them.
    press("Menu");
    EXPECT_TRUE(optionsShow());
    pressKey(Key::Escape);
    EXPECT_FALSE(optionsShow());
    // Escape also clears the stored flag, or the menu would come back with the options open.
    EXPECT_EQ(number("mostrarBotoesOpcoesEntrada"), 0);
    press("Menu");
    EXPECT_TRUE(optionsShow());
}

TEST_F(EntryMenuTest, NightWinsOverLocalTime) {
    open(MenuScene::kCredits);
    // Set while another scene is open: leaving the entry menu would store its own toggles over
    // these values.
    for (const char* key : {"tipoAmbiente", "jogarANoite", "jogarTempoLocal"}) QenPrefs::SetInt(key, 1);
    open(MenuScene::kEntry);
    EXPECT_TRUE(widget<Toggle>("jogarANoite").isOn());
    EXPECT_FALSE(widget<Toggle>("jogarTempoLocal").isOn());
    // The two toggles exclude each other, so switching one on releases the other.
    press("jogarTempoLocal");
    EXPECT_FALSE(widget<Toggle>("jogarANoite").isOn());
}

TEST_F(EntryMenuTest, APresetLeavesTheKeysThatItDoesNotName) {
    press("en-US");
    QENCanvasStart::instance->OpcoesUltra();
    // The call alone gives 900; the distance rises to 1200 once the offer is confirmed.
    EXPECT_EQ(number("distanciaVisivel"), 900);
    frames(30);
    press("Apply Ultra for high-end modern GPUs");
    EXPECT_EQ(number("distanciaVisivel"), 1200);
    QENCanvasStart::instance->OpcoesMotoG1Leve();
    EXPECT_EQ(number("arvores3D"), 1);
    EXPECT_EQ(number("terrBillboardStart"), 50);
    EXPECT_FLOAT_EQ(QenPrefs::GetFloat("terrDetailDens", 0), 0.4f);
}

TEST_F(EntryMenuTest, TheLitPresetIsTheOneThatTheSettingsHold) {
    // Runs a frame so that the colours can follow the settings, then joins the names of the lit
    // buttons. Two lit at once would give a joined name that matches nothing, and none gives an
    // empty string.
    const auto lit = [&] {
        frames(1);
        std::string names;
        for (const char* name : {"UltraLeves", "MotoG1Leve", "Boa", "MotoG1"})
            if (widget<Button>(name).label->color == Theme::kOnAccent) names += name;
        return names;
    };
    press("Menu");
    EXPECT_EQ(lit(), "MotoG1") << "the first run's";
    press("Boa");
    EXPECT_EQ(lit(), "Boa");
    // One key that differs from the preset is enough to put its button out.
    QenPrefs::SetInt("distanciaVisivel", 321);
    EXPECT_EQ(lit(), "");
    press("MotoG1Leve");
    EXPECT_EQ(lit(), "MotoG1Leve");
}

TEST_F(EntryMenuTest, OnlyTheEntryMenuSpeaksSpanish) {
    press("es-ES");
    press("Nuevo Juego...");
    // The notice answers to Portuguese text although Spanish was chosen. Its choice is remembered,
    // so the next start goes straight to the buses.
    press("Entendi, não mostrar de novo...");
    EXPECT_EQ(Scenes::mainName(), MenuScene::kFeaturesNotice);
    open(MenuScene::kEntry);
    press("Iniciar");
    EXPECT_EQ(Scenes::mainName(), MenuScene::kBus);
}

TEST_F(EntryMenuTest, ABadSavegameStartsNoTrip) {
    // Each slot fails differently: 1 has no file, 2 names a bus but no map, and 4 is a folder with
    // a file's name. Slot 3 is the one that can be loaded.
    data.write("savegames/2.txt", "[savegame]\nbus=zok\n");
    data.write("savegames/3.txt", "[savegame]\nmapa=carregaMapa\n");
    data.write("savegames/4.txt/inside.txt", "[savegame]\nmapa=carregaMapa\n");
    press("CarregarSave");
    press("Slot1");
    press("Slot2");
    press("Slot4");
    const std::string folder = GerenciaSaveGames::folder();
    EXPECT_TRUE(log.has("Savegame inexistente: " + folder + "1.txt: missing"));
    EXPECT_TRUE(log.has("Savegame inexistente: " + folder + "4.txt: a folder"));
    EXPECT_TRUE(log.has("Mapa inexistente no save: "));
    // A refused save must not leave the key behind, or a later trip could take itself for a loaded
    // one.
    EXPECT_FALSE(QenPrefs::HasKey("loadSaveGame"));
    press("Slot3");
    frames(3);
    EXPECT_EQ(text("arqSaveGame"), "3.txt");
    EXPECT_EQ(Scenes::mainName(), MenuScene::kEntry);
}

} // namespace vantor

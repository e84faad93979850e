/*
 * Walks the choice pages that lead from the entry menu to a trip, for buses, liveries, signs, maps
 * and mods. The tests put files into the data folder, click through the pages as a player would,
 * and then check the stored preferences, the log, the files on disk or the running trip. Imported
 * pictures get distinctive widths, so that a width alone tells which picture ended up where. The
 * import helper needs a page with the picker's button in front, and returns to it once the picker
 * has closed.
 */
#include "MenuTest.h"
#include "bus/QENControlesBus.h"
#include "bus/signs/TrocaItinerario.h"
#include "menus/choices/TripCatalog.h"
#include "mods/skins/carregaSkin.h"
#include "platform/files/Picture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Find.h"
#include "platform/scene/Resources.h"
#include "platform/ui/tools/PicturePicker.h"

namespace vantor {

class ChoiceScenesTest : public MenuTest {
protected:
    /// Picks a JPEG of that width, in the picker that `button` opens.
    void import(std::string_view button, int width) {
        // The picker has to show photo.jpg, so HOME points into the test's data folder before the
        // button opens it.
        setenv("HOME", (data.path() + "/home").c_str(), 1);
        // A second import in the same test overwrites photo.jpg, which offers a new width under
        // the same name.
        data.write("home/photo.jpg", Picture(width, 4).encodeJpeg());
        press(button);
        press("photo.jpg");
        pressKey(Key::Return);
        EXPECT_FALSE(PicturePicker::isOpen());
    }
    // A file that is missing or can't be decoded counts as width 0, so one comparison covers both
    // absence and content.
    int widthOf(const std::string& file) { return Picture::load(data.path() + "/" + file).value_or(Picture()).width; }
    static std::vector<std::string> listed() { return widget<Dropdown>("Lista").options(); }
};

TEST_F(ChoiceScenesTest, AllThatIsOfferedExists) {
    for (const bool road : {true, false}) {
        // The flag is set before the lists are asked for, so that offers and look-ups happen under
        // the same edition.
        QENCONTROL::ehRodoviario = road;
        for (const std::string& bus : offeredBuses()) {
            EXPECT_TRUE(Scenes::exists(bus)) << bus;
            for (const std::string& livery : offeredLiveries(bus))
                EXPECT_TRUE(Resources::load<Texture>("onibus/" + bus + "/skins/" + livery)) << livery;
        }
        for (const std::string& map : offeredMaps()) {
            EXPECT_TRUE(Scenes::exists(map)) << map;
            for (const OfferedLine& line : offeredLines(map))
                EXPECT_TRUE(Resources::load<Texture>("imgsLinhas/" + map + "/" + line.name)) << map << line.name;
        }
    }
    // An empty file is enough: its presence alone puts the mod map at the end of the offered maps.
    data.write("enablemapmod", "");
    EXPECT_TRUE(Scenes::exists(offeredMaps().back()));
    EXPECT_EQ(offeredMaps().back(), kMapModScene);
}

TEST_F(ChoiceScenesTest, AnImportedPictureBecomesTheLivery) {
    QenPrefs::SetString("bus", "ID770");
    // The name passes for a picture while the bytes do not, so the file is listed, and loading it
    // ends in a log entry.
    data.write("skins/ID770/z.jpg", "not a picture");
    open(MenuScene::kFolderLivery);
    import("Galeria", 12);
    ASSERT_EQ(Scenes::mainName(), MenuScene::kFolderLivery);
    EXPECT_EQ(listed().front(), "z.jpg");
    EXPECT_TRUE(
        log.has("Falhou carregamento da textura: " + data.path() + "/skins/ID770/z.jpg: not a PNG or JPEG picture"));
    press("Confirmar");
    // 0 means that the livery comes from the folder. Nothing was clicked in the list, so this also
    // shows that an import selects the new picture: z.jpg would give width 0 below.
    EXPECT_EQ(number("usarSkinEmbutida"), 0);
    EXPECT_EQ(widthOf("skins/ID770/" + text("skinDaPasta")), 12);
}

TEST_F(ChoiceScenesTest, APictureBeyondTheBoundIsNotImported) {
    QenPrefs::SetString("bus", "ID770");
    open(MenuScene::kFolderLivery);
    import("Galeria", Picture::kMaxSide + 1);
    EXPECT_TRUE(Files::listFiles(data.path() + "/skins/ID770").empty());
    EXPECT_TRUE(
        log.has(fmt::format("Falhou carregamento da textura: {}/home/photo.jpg: {} x 4 pixels, more than {} a side",
                            data.path(), Picture::kMaxSide + 1, Picture::kMaxSide)));
    import("Galeria", Picture::kMaxSide);
    // The bound is inclusive: kMaxSide passes where kMaxSide + 1 was refused. The count of 1 is
    // the second import alone.
    EXPECT_EQ(Files::listFiles(data.path() + "/skins/ID770").size(), 1);
}

TEST_F(ChoiceScenesTest, AnImportedLiveryIsWornOnTheTrip) {
    press("Iniciar");
    // Confirms page after page until the livery page is in front, giving up after four.
    for (int page = 0; page < 4 && Scenes::mainName() != MenuScene::kLivery; ++page) press("Confirmar");
    press("DaPasta");
    import("Galeria", 12);
    confirmIntoTrip();
    const Texture& worn = *findComponent<carregaSkin>()->pecasPraMudarSkin.front()->material().texture;
    EXPECT_EQ(worn.picture().width, 12);
}

TEST_F(ChoiceScenesTest, ImportedSignsAreShownOnTheTrip) {
    open(MenuScene::kMods);
    press("Letreiros");
    press("Proximo");
    // Three different widths, so that a swapped or repeated slot shows in the comparison on the
    // trip.
    for (const auto& [button, width] : {std::pair{"Buscar1", 5}, {"Buscar2", 6}, {"Buscar3", 7}}) import(button, width);
    press("Salvar");
    tripFromTheMenu();
    pressKey(Key::F2);
    press("LetreiroSeguinte");
    EXPECT_EQ(number("letreiro"), 0) << "that id has no pictures";
    press("LetreiroSeguinte");
    EXPECT_EQ(number("letreiro"), 1);
    const TrocaItinerario& sign = *QenMobileControls::instance->scriptControlesBus->object().get<TrocaItinerario>();
    std::vector<int> widths;
    // An empty phase is noted as 0 instead of being dereferenced.
    for (const TexturePtr& phase : sign.letreiroDigitalFase) widths.push_back(phase ? phase->picture().width : 0);
    EXPECT_EQ(widths, (std::vector{5, 6, 7}));
    EXPECT_EQ(sign.meshsLetreiros.front()->material().texture, sign.letreiroDigitalFase[sign.indexAtual]);
}

TEST_F(ChoiceScenesTest, TheSignEditorWritesOnlyTheFilledSlotsOfTheChosenId) {
    // This picture belongs to id 0. Proximo moves the editor on to id 1, where slot 1 must stay
    // without a file.
    data.write("dest/0/1.png", Picture(5, 4).encodePng());
    data.write("dest/1/3.png", "unreadable");
    open(MenuScene::kSignEditor);
    press("Proximo");
    import("Buscar2", 9);
    // Until Salvar is pressed the import lives in the editor and the disk is untouched.
    EXPECT_EQ(widthOf("dest/1/2.png"), 0);
    press("Salvar");
    EXPECT_EQ(widthOf("dest/1/1.png"), 0);
    EXPECT_EQ(widthOf("dest/1/2.png"), 9);
    // Slot 3 was not filled in the editor, so saving has to leave its bytes as they were, even
    // though they are no picture.
    EXPECT_EQ(Files::read(data.path() + "/dest/1/3.png"), "unreadable");
}

TEST_F(ChoiceScenesTest, AModLeadsToItsLiveries) {
    data.write("buses/Bus.ini", "[config]\nbaseDir=mine\n");
    // The livery is found through the ini file: baseDir=mine makes it buses/mine/skins.
    data.write("buses/mine/skins/blue.txt", "");
    press("JogarComMod");
    press("Confirmar");
    press("Confirmar");
    EXPECT_EQ(text("onibusDaPasta"), "Bus.ini");
    EXPECT_EQ(text("skinDoMod"), "blue.txt");
    pressKey(Key::Escape);
    EXPECT_EQ(Scenes::mainName(), MenuScene::kModLivery);
}

TEST_F(ChoiceScenesTest, NamesFromOutsideStayInTheirFolders) {
    // Joined without a check, these two entries would give buses/../secret, the folder that the
    // next lines fill.
    data.write("buses/Bus.ini", "[config]\nbaseDir=..\n[folders]\nskins=secret\n");
    data.write("secret/a.txt", "");
    data.write("secret/a.png", "");
    QenPrefs::SetString("onibusDaPasta", "Bus.ini");
    open(MenuScene::kModLivery);
    EXPECT_TRUE(listed().empty());

    // Here the bus name itself would lead from skins/ to the same folder.
    QenPrefs::SetString("bus", "../secret");
    open(MenuScene::kFolderLivery);
    EXPECT_TRUE(listed().empty());

    // This file does exist, but outside buses/, so it has to be treated like a mod that is
    // missing.
    QenPrefs::SetString("onibusDaPasta", "../secret/a.txt");
    open(MenuScene::kModLivery);
    EXPECT_TRUE(log.has("Mod inexistente! "));
    EXPECT_EQ(Scenes::mainName(), MenuScene::kEntry);
}

} // namespace vantor

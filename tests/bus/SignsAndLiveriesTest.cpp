/*
 * Checks which pictures end up on destination signs, liveries and an exhibit when the player's own
 * files are good, damaged, missing or outside their folder. Tests write files into the data
 * folder, trigger a load and read the texture width from the mesh, so each picture gets a width of
 * its own. The log is checked as well, because a rejected picture has to say why.
 */
#include "bus/signs/TrocaItinerario.h"
#include "content/buses/BusKit.h"
#include "content/maps/description/MapDescription.h"
#include "core/QenPrefs.h"
#include "mods/skins/carregaSkin.h"
#include "mods/skins/carregaSkinPC.h"
#include "platform/files/Files.h"
#include "platform/files/Picture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"
#include "support/BusTest.h"

namespace vantor {
namespace {

class SignsAndLiveries : public BusTest {
protected:
    /// A test tells its pictures apart by their width.
    void writePicture(const std::string& path, int width) { data.write(path, Picture(width, 2).encodePng()); }
    // Returns 0 for a mesh without a texture, which the tests use as "no picture at all".
    static int widthOn(const Ref<Renderer>& mesh) {
        const TexturePtr& texture = mesh->sharedMaterial()->texture;
        return texture ? texture->picture().width : 0;
    }
    // The slot must be stored before the rebuild, which is given only the bus object and not the
    // slot.
    void chooseSign(int slot) {
        QenPrefs::SetInt("letreiro", slot);
        rebuildDestinationSigns(bus->object());
        engine.advance(2.4f);
    }
};

TEST_F(SignsAndLiveries, EveryLineHasItsSigns) {
    for (const MapDescription& map : mapDescriptions()) {
        for (const MapVariant& variant : map.variants) {
            for (const LineDescription& line : map.lines) {
                // Only the first phase of each sign is looked up, once for every pairing of a
                // map's variants and lines.
                EXPECT_TRUE(Resources::load<Texture>("imgsLetreiros/" + variant.name + "/" + line.name + "/1"))
                    << line.name;
            }
        }
    }
}

TEST_F(SignsAndLiveries, ACustomSignNeedsAllThreePhasesAndGoesWithItsSlot) {
    QenPrefs::SetString("mapa", "Litoral");
    QenPrefs::SetString("entrypoint", "5511_ida");
    // Slot 0 gets its three phases. Slot 1 gets two good ones and a broken third, so it must be
    // turned down as a whole.
    for (const char* file : {"0/1", "0/2", "0/3", "1/1", "1/2"}) writePicture("dest/" + std::string(file) + ".png", 5);
    data.write("dest/1/3.png", "not a picture");
    loadReadyToGo("PAR1200");
    // Taken once and read after every rebuild, so the checks rely on the signs keeping this mesh.
    const auto front = bus->scriptLetreiro->meshsLetreiros[0];
    chooseSign(-1);
    const int builtIn = widthOn(front);
    // Wider than 100, so it cannot be confused with the custom pictures, which are 5 wide.
    EXPECT_GT(builtIn, 100);
    chooseSign(1);
    EXPECT_EQ(widthOn(front), builtIn);
    chooseSign(0);
    EXPECT_EQ(widthOn(front), 5);
    // The same incomplete slot as before, now chosen after a custom sign. It left the built-in
    // sign up earlier, but here the mesh ends without a texture, so the picture of slot 0 does not
    // linger.
    chooseSign(1);
    EXPECT_EQ(widthOn(front), 0);
    const std::string signs = data.path() + "/dest/";
    EXPECT_TRUE(log.has("Falhou carregamento da textura: " + signs + "1/3.png: not a PNG or JPEG picture"));
    // A slot with none of its own says which of the three phases are missing, and nothing of the optional signs.
    chooseSign(2);
    for (const char* phase : {"1", "2", "3"})
        EXPECT_TRUE(log.has("Sign picture left out: " + signs + "2/" + phase + ".png: missing")) << phase;
    EXPECT_EQ(log.count(signs + "2/"), 3);

    // This name climbs out of the sign folder and back in, so as a plain path it would reach the
    // real signs. It must show nothing all the same.
    QenPrefs::SetString("mapa", "../imgsLetreiros/Litoral");
    chooseSign(-1);
    EXPECT_EQ(widthOn(front), 0);
    tap("Turn on Electric");
    EXPECT_FALSE(shown(front));
}

TEST_F(SignsAndLiveries, AFolderLiveryIsReadAgainAndABadOneChangesNothingAndSaysWhy) {
    QenPrefs::SetString("bus", "tgv");
    QenPrefs::SetInt("usarSkinEmbutida", 0);
    QenPrefs::SetString("skinDaPasta", "mine.png");
    writePicture("skins/tgv/mine.png", 7);
    load("tgv");
    const auto livery = bus->object().get<carregaSkin>();
    const std::string folder = data.path() + "/skins/tgv/";
    EXPECT_EQ(widthOn(livery->pecasPraMudarSkin[0]), 7);
    // The rear section has a picture of its own. Without t1_mine.png it keeps the built-in one,
    // while the front still takes the player's.
    EXPECT_EQ(livery->pecasPraMudarSkinT1[0]->sharedMaterial()->texture, busTexture("tgv/skins/t1_default"));
    EXPECT_TRUE(log.has("Livery picture left out: " + folder + "t1_mine.png: missing"));

    // Same name, new content: only a fresh read from disk can give a width of 9.
    writePicture("skins/tgv/mine.png", 9);
    livery->AlteraSkinDoBusao();
    EXPECT_EQ(widthOn(livery->pecasPraMudarSkin[0]), 9);

    // A perfectly good picture outside the livery folder. Were the "../../" row followed, the
    // width would turn to 11.
    writePicture("private.png", 11);
    data.write("skins/tgv/broken.png", "not a picture");
    const std::pair<const char*, std::string> rows[] = {
        {"broken.png", "Falhou carregamento da textura: " + folder + "broken.png: not a PNG or JPEG picture"},
        {"missing.png", "Livery picture left out: " + folder + "missing.png: missing"},
        {"../../private.png", "Livery picture left out: " + data.path() + "/private.png: outside"},
        {"", "Livery picture left out: " + data.path() + "/skins/tgv: a folder"},
    };
    // The rows share one bus and none may change it, so the width of 9 from the last good livery
    // has to survive each of them.
    for (const auto& [file, says] : rows) {
        livery->arquivoDaSkinNoAparelho = file;
        livery->AlteraSkinDoBusao();
        EXPECT_EQ(widthOn(livery->pecasPraMudarSkin[0]), 9) << file;
        EXPECT_TRUE(log.has(says)) << says;
    }
}

// The older bus's exhibit shows the player's "pintura.jpg", which is theirs to add.
TEST_F(SignsAndLiveries, TheExhibitsPictureIsOptionalAndABadOneSaysWhy) {
    const std::string file = data.path() + "/skins/pintura.jpg";
    const struct {
        const char* holds; ///< Null for no file.
        int width;         ///< Of the picture shown; 0 for the model's own.
        std::string says;  ///< Empty where nothing is worth a line.
    } rows[] = {
        {nullptr, 0, ""},
        {"picture", 3, ""},
        {"not a picture", 0, "Falhou carregamento da textura: " + file + ": not a PNG or JPEG picture"},
    };
    for (const auto& [holds, width, says] : rows) {
        Files::remove(file);
        // The word "picture" is written as a real PNG, 3 wide; other text goes into the file as it
        // is.
        if (holds) data.write("skins/pintura.jpg", holds == std::string("picture") ? Picture(3, 2).encodePng() : holds);
        // The log carries over from row to row, so silence is shown by an unchanged count and not
        // by a count of zero.
        const int linesBefore = log.count(file);
        Object& exhibit = Object::create("exhibit");
        const Ref<Renderer> body = addRenderer(exhibit, {}, makeMaterial(Shader::Lit));
        // The part is handed over before the first frame runs, and the texture is read after that
        // frame.
        exhibit.add<carregaSkinPC>().pecasPraMudarSkin = {body};
        frames(1);
        EXPECT_EQ(widthOn(body), width) << (holds ? holds : "none");
        if (says.empty())
            EXPECT_EQ(log.count(file), linesBefore) << (holds ? holds : "none");
        else
            EXPECT_TRUE(log.has(says)) << says;
        // Removed at once, so that the next row starts without this exhibit.
        exhibit.destroyNow();
    }
}

} // namespace
} // namespace vantor

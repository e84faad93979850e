/*
 * Feeds models to the 3DS and OBJ readers and measures what arrives in the scene: bounds, normals,
 * triangle counts and textures. Small models are encoded in memory and go in as bytes or as files
 * in the mods folder, while models of other tools come from the assimp samples. A refused model
 * has to throw std::runtime_error and leave no objects; one that is only partly usable loads and
 * tells what it lost.
 */
#include "content/core/Preload.h"
#include "core/VantorPaths.h"
#include "mods/models/_3DSReader.h"
#include "platform/files/Files.h"
#include "platform/files/Picture.h"
#include "platform/files/Text.h"
#include "platform/formats/ObjLoader.h"
#include "platform/geometry/MeshBuilder.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Find.h"
#include "samples/SampleFiles.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

using namespace std::string_literals;

// The sample models have to be installed here before the tests run, as there is nothing to fall
// back on.
const std::string kTestModels = "/usr/share/assimp/models";

class ModelReader : public EngineTest {
protected:
    ModelReader() {
        addGameServices();
        // A static setting shared by all 3DS imports, so it is set anew for each test. It ends in
        // a slash because picture names are looked up below it.
        _3DSReader::TexturePath = VantorPaths::pastaModsBuses + "m/textures/";
    }

    // The box is off centre and has three different sides, so a swapped or mirrored axis shows in
    // its bounds. Its highest corner is (0 + 0.5, 5 + 1, 20 + 1.5). The texture's name is written
    // twice, first as the material's name and then as its map.
    static std::string crate(const std::string& texture) {
        MeshBuilder box;
        box.box({0, 5, 20}, {1, 2, 3});
        return samples::encode3ds({{"crate", box.finish(), texture}});
    }
    // Takes a name relative to the bus mods and returns the full path, ready to be imported.
    static std::string writeModFile(const std::string& name, std::string_view bytes) {
        samples::writeFile(VantorPaths::pastaModsBuses + name, bytes);
        return VantorPaths::pastaModsBuses + name;
    }
    static int facesOf(Object& model) {
        int faces = 0;
        for (const auto& renderer : model.getAllInChildren<Renderer>()) faces += renderer->mesh()->triangleCount();
        return faces;
    }
};

TEST_F(ModelReader, AModelArrivesUprightFacingOutwardsAndTexturedAlsoWhenEnciphered) {
    writeModFile("m/textures/Pára.PNG", Picture(2, 2).encodePng());
    // The model names the picture with backslashes, in lower case and with á as the single byte
    // E1, while the file on disk is "Pára.PNG". The lookup has to bridge all three differences.
    const std::string path = writeModFile("m/crate.3ds", crate("..\\textures\\p\xe1ra.png"));
    _3DSReader::SalvaModeloC1(path);
    _3DSReader::SalvaModeloC2(path);

    // All three ways must give the same model. The enciphered copies lie next to the original,
    // with an ending added to its full name.
    for (Object* model : {&_3DSReader::Import3DS(path), &_3DSReader::Import3DS_C1(path + ".vantorbus.c1"),
                          &_3DSReader::Import3DS_C2(path + ".vantorbus.c2")}) {
        const Renderer& renderer = *model->findChild("crate")->get<Renderer>();
        EXPECT_EQ(renderer.mesh()->bounds().max, Vec3(0.5f, 6, 21.5f));
        // For a box, a normal points outwards when it points away from the centre, so each product
        // with the vector from the centre must be positive. Reversed normals would make it
        // negative.
        for (const Vertex& v : renderer.mesh()->vertices) EXPECT_GT(dot(v.normal, v.position - Vec3(0, 5, 20)), 0);
        EXPECT_TRUE(renderer.sharedMaterial()->texture);
    }
    // The two enciphered forms are not interchangeable: a reader must refuse the other's file
    // rather than return a garbled model.
    EXPECT_THROW(_3DSReader::Import3DS_C2(path + ".vantorbus.c1"), std::runtime_error);
}

TEST_F(ModelReader, NothingOutsideTheModsFolderIsReadOrWritten) {
    data.write("private.png", Picture(2, 2).encodePng());
    const std::string outside = VantorPaths::pastaModsBuses + "../private.png";
    // Three steps up from m/textures lead to the very file written above, so the missing texture
    // is due to its place and not to a wrong path.
    Object& model = _3DSReader::importBytes("crate", crate("../../../private.png"));
    EXPECT_FALSE(model.getInChildren<Renderer>()->sharedMaterial()->texture);
    _3DSReader::SalvaModeloC1(outside);
    // The file is there, but a path outside the mods folder is answered as if it were not.
    EXPECT_TRUE(log.has("PORQUE ELE NAO EXISTE!"));
}

/// The bytes inside a main chunk, as every 3DS file has them.
std::string inMainChunk(const std::string& body) {
    // A chunk's length includes its own header of two id bytes and four length bytes, hence the 6.
    // The number is copied as it lies in memory, which matches the format's low byte first on a
    // little-endian machine.
    const std::uint32_t length = 6 + body.size();
    return "\x4d\x4d"s + std::string(reinterpret_cast<const char*>(&length), 4) + body;
}

TEST_F(ModelReader, ABrokenFileFailsAndLeavesNothingBehind) {
    // The s suffix keeps the zero bytes; without it the text would end before its first character.
    // This is an object chunk, 0x4000, with the name "a" and its closing zero.
    const std::string object = "\x00\x40\x0e\0\0\0a\0"s;
    // Lengths matter in these rows. A vertex chunk with one vertex needs 6 + 2 + 12 = 20 bytes,
    // 0x14. The row with twelve FF bytes has that length and fails on its values, which are not
    // numbers, while the last row claims only 8 bytes, so the coordinates lie outside the chunk.
    const std::string broken[] = {
        crate("").substr(0, 100),
        inMainChunk("\x99\x99\0\0\0\0"s),                                            // A skipped chunk of no length.
        inMainChunk("\xff\xaf\x0c\0\0\0\x99\x99\0\0\0\0"s),                          // The same inside a material.
        inMainChunk("\x10\x41\x08\0\0\0\0\0"s),                                      // Vertices before any object.
        inMainChunk(object + "\x20\x41\x10\0\0\0\x01\0\0\0\x01\0\x02\0\0\0"s),       // A face with no vertices.
        inMainChunk(object + "\x10\x41\x14\0\0\0\x01\0"s + std::string(12, '\xff')), // A vertex that is no number.
        inMainChunk(object + "\x10\x41\x08\0\0\0\x01\0"s + std::string(12, '\0')),   // More vertices than room.
    };
    // Counted before the loop, so an object left behind by any one of the broken files shows at
    // the end.
    const int objects = objectCount();
    for (const std::string& bytes : broken) EXPECT_THROW(_3DSReader::importBytes("broken", bytes), std::runtime_error);
    EXPECT_EQ(objectCount(), objects);
}

TEST_F(ModelReader, WhatIsNoModelOrIsCutShortSaysSoAndAFileCutShortKeepsTheObjectsItHoldsWhole) {
    const std::string whole = *Files::read(kTestModels + "/3DS/test1.3ds");
    // The braces stay in the text to be filled in per row. As the format is put together at run
    // time, fmt needs it wrapped in fmt::runtime.
    const std::string cutMessage = "cut short at byte {} of " + std::to_string(whole.size());
    const std::string wave = *Files::read(Files::assetPath("baked/sounds/bus/beep.wav"));
    // What matters is whether a whole object comes before the cut. At 16 and 1000 bytes there is
    // none and the file is refused; half the file keeps 48 faces, and a file short of its last
    // byte keeps all 108. Two bytes too many are refused, since a chunk header alone takes six.
    const struct {
        std::string bytes, says;
        int faces; ///< Those kept; none when the file is refused.
    } rows[] = {
        {"", "the file is empty", -1},
        {wave, "not a 3DS file", -1},
        {"MM", "not a 3DS file", -1},
        {whole.substr(0, 16), fmt::format(fmt::runtime(cutMessage), 16), -1},
        {whole.substr(0, 1000), fmt::format(fmt::runtime(cutMessage), 1000), -1},
        {whole.substr(0, whole.size() / 2), fmt::format(fmt::runtime(cutMessage), whole.size() / 2), 48},
        {whole.substr(0, whole.size() - 1), fmt::format(fmt::runtime(cutMessage), whole.size() - 1), 108},
        {whole + "\x01\x02", "its last 2 bytes are no chunk", -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.says);
        if (row.faces < 0) {
            try {
                _3DSReader::importBytes("model", row.bytes);
                // Reached only when the import did not throw, which would otherwise pass
                // unnoticed.
                ADD_FAILURE() << "read";
            } catch (const std::runtime_error& error) {
                EXPECT_TRUE(contains(error.what(), row.says)) << error.what();
            }
        } else {
            EXPECT_EQ(facesOf(_3DSReader::importBytes("model", row.bytes)), row.faces);
            // A file that is kept in part must still tell of the cut, in the log and under the
            // model's name.
            EXPECT_TRUE(log.has("model: " + row.says));
        }
    }
}

TEST_F(ModelReader, AMaterialNameMeansItsOwnFileAndOnlyAColourMapColoursIt) {
    writeModFile("m/textures/a.png", Picture(2, 2).encodePng());
    writeModFile("m/textures/b.png", Picture(2, 2).encodePng());
    // Both files name their material "a.png"; the second one's map is another picture.
    const std::string first = crate("a.png");
    std::string second = first;
    // The inner find stops at the material's name and the outer one goes on to the map's name, so
    // only the map changes. Both names have five characters, which keeps the chunk lengths right.
    second.replace(second.find("a.png", second.find("a.png") + 1), 5, "b.png");
    const auto textureOf = [](Object& model) { return model.getInChildren<Renderer>()->sharedMaterial()->texture; };
    const TexturePtr firstTexture = textureOf(_3DSReader::Import3DS(writeModFile("m/first.3ds", first)));
    const TexturePtr secondTexture = textureOf(_3DSReader::Import3DS(writeModFile("m/second.3ds", second)));
    ASSERT_TRUE(firstTexture && secondTexture);
    // A cache that went by the material's name alone would hand the second model the first one's
    // picture.
    EXPECT_NE(firstTexture, secondTexture);

    // Written by another tool, with one material whose only map is either a colour map or a specular map.
    writeModFile("m/textures/test.png", *Files::read(kTestModels + "/3DS/test.png"));
    for (const auto& [name, coloured] :
         {std::pair{"cube_with_diffuse_texture.3DS", true}, {"cube_with_specular_texture.3DS", false}}) {
        const std::string path = writeModFile("m/" + std::string(name), *Files::read(kTestModels + "/3DS/" + name));
        EXPECT_EQ(!!textureOf(_3DSReader::Import3DS(path)), coloured) << name;
    }
    // Also shows that the unused specular map is not reported as a missing picture.
    EXPECT_FALSE(log.has("inexistente"));
}

TEST_F(ModelReader, AnObjModelLoadsWithoutTheFilesItNamesThatCannotBeUsedAndTellsWhereEachLeadsAndWhy) {
    const std::string base = data.path() + "/mod";
    const auto write = [&](const std::string& name, std::string_view bytes) {
        samples::writeFile(base + "/1/" + name, bytes);
    };
    // From the model's folder mod/1, "../../private.png" leads to this file. It is a good picture,
    // so it can only be left out for lying outside the base folder.
    data.write("private.png", Picture(2, 2).encodePng());
    write("good.png", Picture(2, 2).encodePng());
    write("noise.png", "not a picture");
    std::string library, model = "mtllib parts.mtl\nmtllib none.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\n";
    // Each picture gets its own material and its own triangle over the same three vertices, so
    // what is lost can be counted per picture.
    for (const char* picture : {"good.png", "noise.png", "gone.png", "../../private.png"}) {
        library += fmt::format("newmtl {0}\nmap_Kd {0}\n", picture);
        model += fmt::format("usemtl {}\nf 1 2 3\n", picture);
    }
    write("parts.mtl", library);
    write("bus.obj", model);

    std::vector<std::string> told;
    Object& bus = loadObj(base, "1/bus.obj", [&](auto lead, auto& path, auto reason) {
        told.push_back(fmt::format("{}{}: {}", lead, path, reason));
    });
    // ElementsAre also fixes the order: the missing library first, then the pictures in the order
    // of the materials. The good picture must not be mentioned.
    EXPECT_THAT(told, testing::ElementsAre("Material library left out: " + base + "/1/none.mtl: missing",
                                           "Picture left out: " + base + "/1/noise.png: not a PNG or JPEG picture",
                                           "Picture left out: " + base + "/1/gone.png: missing",
                                           "Picture left out: " + data.path() + "/private.png: outside " + base));
    const auto renderers = bus.getAllInChildren<Renderer>();
    // A picture that cannot be used costs its material the texture but not the faces, so all four
    // parts remain and one of them is textured.
    EXPECT_EQ(renderers.size(), 4u);
    EXPECT_EQ(std::ranges::count_if(renderers, [](auto& each) { return !!each->sharedMaterial()->texture; }), 1);
}

TEST_F(ModelReader, ModelsOfOtherToolsLoadWithAllTheirFaces) {
    // The counts are those of `assimp info -r`.
    const std::pair<const char*, int> models[] = {{"CameraRollAnim.3ds", 12},
                                                  {"CameraRollAnimWithChildObject.3ds", 24},
                                                  {"RotatingCube.3DS", 12},
                                                  {"TargetCameraAnim.3ds", 12},
                                                  {"cube_with_diffuse_texture.3DS", 12},
                                                  {"cube_with_specular_texture.3DS", 12},
                                                  {"cubes_with_alpha.3DS", 60},
                                                  {"fels.3ds", 768},
                                                  {"test1.3ds", 108},
                                                  {"testFormatDetection", 1368}};
    for (const auto& [name, faces] : models)
        EXPECT_EQ(facesOf(_3DSReader::Import3DS(kTestModels + "/3DS/" + name)), faces) << name;

    // Takes the reader's reports and drops them, since here only the faces count.
    const auto ignore = [](auto, auto&, auto) {};
    EXPECT_EQ(facesOf(loadObj(kTestModels, "OBJ/spider.obj", ignore)), 1368);
    // These files need not load, but a failure has to be a std::runtime_error with a message; an
    // exception of another type would escape and fail the test. Each loaded model is destroyed at
    // once so that they do not pile up in the scene.
    for (const std::string& name : Files::listFiles(kTestModels + "/OBJ", ".obj")) {
        try {
            loadObj(kTestModels, "OBJ/" + name, ignore).destroyNow();
        } catch (const std::runtime_error& error) {
            EXPECT_STRNE(error.what(), "") << name;
        }
    }
}

} // namespace
} // namespace vantor

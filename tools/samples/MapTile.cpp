/*
 * Builds one tile of 36 town blocks and writes its two 3DS models and three textures. Streets,
 * pavements and buildings gather in a MeshBuilder each, so each becomes one object with one
 * picture. The picture names given to encode3ds match the files put in textures/.
 */
#include "SampleFiles.h"

#include "bake/common/Painter.h"
#include "platform/geometry/MeshBuilder.h"
#include "platform/math/Random.h"

namespace vantor::samples {
namespace {

constexpr int kBlocksEachWay = 3;
constexpr float kBlockPitch = 70;
constexpr float kBlockSide = 52;
constexpr float kStorey = 3;

/// One storey and one window wide.
Picture facade() {
    // Later shapes cover earlier ones: the white frame spans x 26 to 102, and panes at 30 to 62
    // and 66 to 98 leave bars of 4 pixels.
    bake::Painter wall(128, 128, Color::hex(0xe6d5b8));
    wall.setColor(Color::hex(0xc9b492));
    wall.rect({0, 120}, {128, 8});
    wall.setColor(Color::white());
    wall.rect({26, 28}, {76, 66});
    wall.setGradient({0, 30}, Color::hex(0x7fa6c4), {0, 90}, Color::hex(0x2c4256));
    for (float x : {30.0f, 66.0f}) wall.rect({x, 32}, {32, 58});
    return wall.picture();
}

MeshBuilder repeating(float metres) {
    MeshBuilder builder;
    builder.metresPerRepeat = metres;
    return builder;
}

} // namespace

/// A grid of streets, with the origin on one of its crossings.
void writeMapTile(const std::string& folder) {
    MeshBuilder streets = repeating(8), pavements = repeating(4), buildings = repeating(kStorey);
    const float townSide = 2 * kBlocksEachWay * kBlockPitch + kBlockSide;
    streets.box({0, -0.5f, 0}, {townSide, 1, townSide});
    Rng rng("sample town");
    for (int x = -kBlocksEachWay; x < kBlocksEachWay; ++x) {
        for (int z = -kBlocksEachWay; z < kBlocksEachWay; ++z) {
            // The half puts the nearest block centres 35 m from the origin. With sides of 52 m
            // those blocks end 9 m from it, which leaves an 18 m street through the origin.
            const Vec3 middle = Vec3(float(x) + 0.5f, 0, float(z) + 0.5f) * kBlockPitch;
            pavements.box(middle, {kBlockSide, 0.3f, kBlockSide});
            for (Vec3 corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, -1), Vec3(1, 0, 1)}) {
                // Braces make the random draws run from left to right, so the town does not depend
                // on the compiler. At most 24 m wide, a building ends within 23.5 m of the block's
                // middle, inside the pavement's 26 m.
                const Vec3 size = Vec3{rng.range(5, 8), rng.range(2, 9), rng.range(5, 8)} * kStorey;
                buildings.box(middle + corner * 11.5f + kUp * (size.y / 2), size);
            }
        }
    }
    writeFile(folder + "tiles/0x0/ground.3ds", encode3ds({{"streets_gencol_", streets.finish(), "asphalt.png"},
                                                          {"pavements_gencol_", pavements.finish(), "paving.png"}}));
    writeFile(folder + "tiles/0x0/buildings.3ds", encode3ds({{"buildings_gencol_", buildings.finish(), "facade.png"}}));
    writeFile(folder + "textures/facade.png", facade().encodePng());
    for (const std::string picture : {"asphalt.png", "paving.png"})
        copyBaked("scenery/" + picture, folder + "textures/" + picture);
}

} // namespace vantor::samples

/*
 * Lays the water surfaces of one tile as flat meshes of square cells, with one fixture for each
 * water that reaches it. Corners are relative to the tile's centre at height 0, and the fixture's
 * position adds the water level. Water without a width gets a plain and a mirroring surface from
 * the same mesh, while rivers get just the plain one.
 */
#include "content/maps/ground/Ground.h"
#include "content/maps/scenery/Site.h"
#include "controls/gps/LineRendererGPS.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/Resources.h"
#include "world/water/WaterBasicQEN.h"
#include "world/water/WaterReflection.h"

namespace vantor {
namespace {

constexpr float kCell = 25;
constexpr int kCells = int(kTileSize / kCell);

// Opaque from a depth of 0.75 and fully clear at -0.25, so the edge fades out instead of ending in
// a hard line.
Color colorAtDepth(float depth) {
    return lerp(Color::hex(0x58d8c4), Color::hex(0x0c74a8), smoothRamp(-0.3f, 2.6f, depth))
        .withAlpha(clamp01(0.25f + depth));
}

/// The cells of the tile where the land dips under the water. Runs of deep ones are merged.
MeshPtr surfaceOf(const Scenery& scenery, const WaterDescription& water) {
    // Measured from the cell's centre, so it must cover the half diagonal of 17.7 m and the wander
    // of the shore in the land.
    constexpr float kShoreReach = 30;
    constexpr float kDeep = -60;
    const Vec2 low(-kTileSize / 2);
    const Vec2 origin = planOf(scenery.tile.centre());
    const auto shoreAt = [&](float x, float z) {
        return Landscape::distanceToShore(water, origin + low + Vec2(x, z) * kCell);
    };
    MeshBuilder mesh;
    for (int z = 0; z < kCells; ++z) {
        for (int x = 0; x < kCells; ++x) {
            if (shoreAt(x + 0.5f, z + 0.5f) > kShoreReach) continue;
            // A run advances x itself, so its cells are not drawn again. Merging does not show:
            // with centres over 60 m from the shore, corners are at least 42 m out, a depth of
            // 2.8, where the colour no longer changes.
            const int from = x;
            while (x + 1 < kCells && shoreAt(x + 0.5f, z + 0.5f) < kDeep && shoreAt(x + 1.5f, z + 0.5f) < kDeep) ++x;
            const std::array cells = cornersOf({Vec2(from, z), Vec2(x + 1, z + 1)});
            std::array<Vec3, 4> corners;
            std::array<Color, 4> colors;
            for (size_t i = 0; i < cells.size(); ++i) {
                corners[i] = atHeight(low + cells[i] * kCell, 0);
                colors[i] = water.level == 0 && water.width == 0 ? colorAtDepth(-shoreAt(cells[i].x, cells[i].y) / 15)
                                                                 : Color::hex(0x2f7c80);
            }
            addQuad(mesh, corners, cells, colors);
        }
    }
    return mesh.empty() ? nullptr : mesh.finish();
}

MaterialPtr waterMaterial() { return makeMaterial(Shader::Water, Color::white(), sceneryTexture("waves")); }

Object& addSurface(Object& parent, const std::string& name, const MeshPtr& mesh, const MaterialPtr& material) {
    Renderer& renderer = addModel(parent, name, mesh, material);
    renderer.castShadows = false;
    renderer.object().setLayer(kWaterLayer);
    renderer.object().add<WaterBasicQEN>();
    return renderer.object();
}

/// The setting "agua" keeps one of the two surfaces. Rivers are too small to be worth a reflection.
void addSurfaces(Object& parent, const MeshPtr& mesh, bool mirrors) {
    Object& simple = addSurface(parent, "Water", mesh, Resources::cached<Material>("scenery/water", waterMaterial));
    if (!mirrors) {
        simple.add<QenDesativaAguaSimples2>();
        return;
    }
    simple.add<QenDesativaAguaSimples>();
    // A material of its own, not the cached one that plain surfaces share, since it is handed to
    // this surface's reflection.
    const MaterialPtr material = waterMaterial();
    Object& mirroring = addSurface(parent, "MirroringWater", mesh, material);
    mirroring.add<QenDesativaAguaPC>();
    auto& reflection = mirroring.add<WaterReflection>();
    reflection.Material = material;
    reflection.reflectSkybox = true;
    reflection.reflectionMask = ~layerBit(kMinimapLayer);
}

} // namespace

void addWaters(Scenery& scenery) {
    for (const WaterDescription& water : scenery.description.waters) {
        const MeshPtr mesh = surfaceOf(scenery, water);
        if (!mesh) continue;
        // Where a river meets the sea, it runs just under it.
        const float level = water.level - (water.width > 0 ? 0.05f : 0);
        // The callback holds the mesh and the flag by copy, so it does not depend on the loop's
        // variables.
        scenery.addFixture("Waters", {scenery.tile.centre() + kUp * level},
                           [mesh, mirrors = water.width == 0](Object& object) { addSurfaces(object, mesh, mirrors); });
    }
}

} // namespace vantor

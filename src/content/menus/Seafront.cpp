/*
 * Models the stage behind the menus as strips of ground that follow one another along z: asphalt,
 * kerb, promenade, lawn, sand and sea. addSeafront() creates the root and lets one function per
 * part hang its models under it. A part gathers its shapes in a MeshBuilder and passes them to
 * place(), or directly to addModel() for the sea. The borders between strips are shared constants,
 * so moving one moves what lies beyond it.
 */
#include "content/menus/Seafront.h"

#include "content/maps/ground/Ground.h"
#include "content/maps/scenery/Plants.h"
#include "content/maps/scenery/SceneryMaterials.h"
#include "content/maps/scenery/Sweep.h"
#include "platform/geometry/MeshBuilder.h"
#include "platform/render/Renderer.h"
#include "world/water/WaterBasicQEN.h"

namespace vantor {
namespace {

// Half the length of the strips, which run from x = -320 to 320.
constexpr float kReach = 320;
constexpr float kKerbTop = 0.15f;
// With the kerb at z = 14, the lawn starts at 19, the sand at 22 and the shore at 36.
constexpr float kLawnFrom = kSeafrontKerb + 5;
constexpr float kSandFrom = kLawnFrom + 3;
constexpr float kShore = kSandFrom + 14;
constexpr float kLaneWidth = 4;

/// Level ground from one z to another, the whole way along the road.
void addStrip(MeshBuilder& mesh, float fromZ, float toZ, float y, Color near, Color far, float repeat) {
    // Remembered so that the edit below touches just this quad and not the strips already in the
    // mesh.
    const std::uint32_t first = mesh.vertexCount();
    mesh.quad({-kReach, y, fromZ}, {-kReach, y, toZ}, {kReach, y, toZ}, {kReach, y, fromZ});
    mesh.edit(first, [&](Vertex& vertex) {
        // Taken from the position in the world and not from the quad's corners, so strips with the
        // same repeat continue each other's texture across the border.
        vertex.uv = Vec2(vertex.position.x, vertex.position.z) / repeat;
        // The exact comparison works because the corners were given this very value of `fromZ`.
        // The colour then blends from `near` to `far` over the strip.
        vertex.color = Color32::from(vertex.position.z == fromZ ? near : far);
    });
}

// Turns the gathered shapes into a model. Callers go on to use the same builder for their next
// model, so they rely on finish() leaving it empty. Just the plants cast shadows.
void place(Object& root, const char* name, MeshBuilder& mesh, Layer layer) {
    addModel(root, name, mesh.finish(), sceneryMaterial(layer)).castShadows = layer == Layer::Plants;
}

void addRoad(Object& root) {
    MeshBuilder mesh;
    addStrip(mesh, -60, kSeafrontKerb, 0, {}, {}, repeatOf(Layer::Asphalt));
    place(root, "Asphalt", mesh, Layer::Asphalt);

    const auto stripe = [&](float fromX, float toX, float z) {
        constexpr float kHalfWidth = 0.07f;
        // Half a centimetre above the asphalt, as two surfaces at the same height would flicker.
        constexpr float kLift = 0.005f;
        mesh.quad({fromX, kLift, z - kHalfWidth}, {fromX, kLift, z + kHalfWidth}, {toX, kLift, z + kHalfWidth},
                  {toX, kLift, z - kHalfWidth});
    };
    for (float x = -120; x < 120; x += 6) {
        // Pieces of 6 m at steps of 6 m make an unbroken edge line at z = 13.65. The next call
        // paints 3 m of each 6, which gives the dashed line between the lanes at z = 10.
        stripe(x, x + 6, kSeafrontKerb - 0.35f);
        stripe(x, x + 3, kSeafrontKerb - kLaneWidth);
    }
    mesh.color = Color::hex(0xf2c230);
    for (float x = -120; x < 120; x += 6)
        for (const float side : {-0.13f, 0.13f}) stripe(x, x + 6, kSeafrontKerb - 2 * kLaneWidth + side);
    place(root, "Markings", mesh, Layer::Paint);
}

void addPromenade(Object& root) {
    MeshBuilder mesh;
    addStrip(mesh, kSeafrontKerb + 0.3f, kLawnFrom, kKerbTop, {}, {}, repeatOf(Layer::Promenade));
    place(root, "Promenade", mesh, Layer::Promenade);

    mesh.metresPerRepeat = repeatOf(Layer::Paving);
    // Fills z = 14 to 14.3, from the road up to 0.15, where the promenade strip begins.
    mesh.box({0, kKerbTop / 2, kSeafrontKerb + 0.15f}, {2 * kReach, kKerbTop, 0.3f});
    place(root, "Kerb", mesh, Layer::Paving);
}

void addBeach(Object& root) {
    MeshBuilder mesh;
    const float repeat = repeatOf(Layer::Ground);
    addStrip(mesh, kLawnFrom, kSandFrom, kKerbTop, kGrassColor, kGrassColor, repeat);
    addStrip(mesh, kSandFrom, kShore, kKerbTop, kSandColor * 1.1f, kSandColor, repeat);
    place(root, "Beach", mesh, Layer::Ground);

    const Color shallow = Color::hex(0x58d8c4);
    const Color deep = Color::hex(0x0c74a8);
    // The colour changes within the first 25 m. The second strip starts in the same deep colour,
    // so no edge shows, and the blend is not stretched out to the horizon.
    addStrip(mesh, kShore, kShore + 25, 0, shallow, deep, repeat);
    addStrip(mesh, kShore + 25, 2 * kReach, 0, deep, deep, repeat);
    Renderer& sea = addModel(root, "Sea", mesh.finish(), makeMaterial(Shader::Water, {}, sceneryTexture("waves")));
    sea.castShadows = false;
    sea.object().add<WaterBasicQEN>();
}

void addPalms(Object& root) {
    MeshBuilder mesh;
    // A fixed seed, so the row comes out the same each time. An added or removed draw shifts the
    // ones after it.
    Rng rng("seafront");
    // 27 palms, from x = -96 to 125 before the random shift. Their feet stay between z = 19.8 and
    // 21.4, on the lawn.
    for (float x = -96; x < 130; x += 8.5f) {
        const Vec3 foot{x + rng.range(-1.5f, 1.5f), kKerbTop, kLawnFrom + rng.range(0.8f, 2.4f)};
        addPalm(mesh, rng, foot, rng.range(6.5f, 9.5f), rng.range(0.04f, 0.16f));
        addFlatPlant(mesh, foot + Vec3(rng.range(1.0f, 3.0f), 0, 0), Atlas::Plant::Bush, {1.8f, 1.1f}, x, {});
    }
    place(root, "Palms", mesh, Layer::Plants);
}

} // namespace

void addSeafront() {
    setSceneryMood(false, false);
    Object& root = Object::create("Seafront");
    addRoad(root);
    addPromenade(root);
    addBeach(root);
    addPalms(root);
}

} // namespace vantor

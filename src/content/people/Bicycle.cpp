/*
 * Adds a bicycle to a person and sets their animator to pedal. The frame and the wheel are meshes
 * built in code and cached by name, so all bicycles share them. addBicycle returns the front
 * wheel, then the rear one.
 */
#include "content/people/PersonFigure.h"

#include "platform/geometry/MeshBuilder.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Resources.h"

namespace vantor {
namespace {

constexpr float kWheelRadius = 0.34f;
// Both hubs are one wheel radius up, so the tyres touch the ground at y = 0.
const Vec3 kFrontHub{0, kWheelRadius, 0.6f};
const Vec3 kRearHub{0, kWheelRadius, -0.5f};
constexpr Color kRubber = Color::hex(0x1c1c1e);

MeshPtr frameMesh() {
    const Vec3 crank{0, 0.3f, -0.05f}, saddle{0, 0.86f, -0.24f}, head{0, 0.88f, 0.42f}, bars{0, 1.02f, 0.38f};
    MeshBuilder mesh;
    mesh.color = Color::hex(0xc8342c);
    // The top tube and the rear stay meet the seat post 0.1 below the saddle, not at the saddle
    // itself.
    for (const auto& [from, to] : {std::pair(crank, saddle),
                                   {crank, head},
                                   {saddle - kUp * 0.1f, head},
                                   {crank, kRearHub},
                                   {saddle - kUp * 0.1f, kRearHub},
                                   {bars, kFrontHub}})
        mesh.cylinder(from, to, 0.02f, 0.02f, 4, false);
    mesh.color = kRubber;
    mesh.cylinder(bars - kRight * 0.28f, bars + kRight * 0.28f, 0.016f, 0.016f, 4, false);
    mesh.ellipsoid(saddle, {0.08f, 0.03f, 0.14f}, 6, 2);
    return mesh.finish();
}

MeshPtr wheelMesh() {
    constexpr int kSegments = 14;
    MeshBuilder mesh;
    std::vector<Vec3> rim;
    // Runs to kSegments inclusive: the last point repeats the first, which closes the tube into a
    // ring.
    for (int i = 0; i <= kSegments; ++i)
        rim.push_back(angleAxis(360.0f * float(i) / kSegments, kRight) * kUp * (kWheelRadius - 0.02f));
    mesh.color = kRubber;
    mesh.tube(rim, 0.024f, 3);
    mesh.color = Color::grey(0.75f);
    // Each rod joins a rim point to the opposite one, i + 7. The four rods at i = 0, 2, 4 and 6
    // look like eight spokes.
    for (int i = 0; i < kSegments / 2; i += 2) mesh.cylinder(rim[i], rim[i + kSegments / 2], 0.005f, 0.005f, 3, false);
    return mesh.finish();
}

} // namespace

std::array<Ref<Object>, 2> addBicycle(const PersonFigure& rider) {
    rider.animator.job = PersonAnimator::Job::Cycling;
    const auto material = Resources::cached<Material>("people/bicycle", [] { return makeMaterial(Shader::Lit); });
    const auto addPart = [&](const char* name, MeshPtr (*build)(), Vec3 position) -> Ref<Object> {
        Object& part = rider.animator.object().addChild(name, position);
        // The part's name is also the cache key, so both wheels get one mesh, and a new shape
        // needs a new name. Taking the rider's maxDistance makes bicycle and rider vanish
        // together.
        addRenderer(part, Resources::cached<Mesh>(std::string("people/") + name, build), material).maxDistance =
            rider.renderer.maxDistance;
        return part;
    };
    addPart("bicycle frame", frameMesh, {});
    return {addPart("bicycle wheel", wheelMesh, kFrontHub), addPart("bicycle wheel", wheelMesh, kRearHub)};
}

} // namespace vantor

/*
 * Turns a camera into a view and picks what that view has to draw. A mirror is handled by moving
 * the eye and rotation to the far side of its plane and tilting the near plane onto it. Culling
 * then goes through the scene's entries in world space, drops those that fail a test, and splits
 * large meshes into runs of visible clusters.
 */
#include "platform/render/passes/View.h"

#include "platform/render/Frustum.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderScene.h"

namespace vantor {
namespace {

/// Tilts the near plane of a projection onto a plane given in view space.
Mat4 clipAtPlane(Mat4 projection, Vec4 plane) {
    // The corner of the view volume on the plane's inner side. The scaling makes its product with
    // the plane 2, so its depth becomes 2 - 1 = 1, the far limit, while points on the plane get
    // depth -w, the near limit.
    const Vec4 farCorner = inverse(projection) * Vec4(sign(plane.x), sign(plane.y), 1, 1);
    const Vec4 scaled = plane * (2 / dot(plane, farCorner));
    for (int column = 0; column < 4; ++column) projection[column][2] = scaled[column] - projection[column][3];
    return projection;
}

/// Below this many pixels across, at its nearest, a thing would be a speck at most.
constexpr float kSmallestPixels = 1.5f;

bool glows(const Material& material) {
    return material.shader == Shader::Additive || material.shader == Shader::LightPool ||
           (material.emissionEnabled && material.emissionColor != Color::black());
}

// The renderer must have a material, so cull checks for one first.
bool isLeftOut(const Camera& camera, const Renderer& renderer) {
    return std::ranges::any_of(camera.leftOutUnlit,
                               [&](const Ref<Renderer>& left) { return left.get() == &renderer; }) &&
           !glows(*renderer.sharedMaterial());
}

// The plane's normal must have unit length. For the plane y = 0, an eye at height 3 moves to 3 - 2
// * 3 = -3.
void reflectIn(Vec4 plane, View& view) {
    const Vec3 normal(plane);
    view.eye -= 2 * (dot(normal, view.eye) + plane.w) * normal;
    view.rotation *= Mat4(glm::mat3(1) - 2.0f * outerProduct(normal, normal));
    view.flipped = !view.flipped;
    const Vec4 seenPlane(transformVector(view.rotation, normal), dot(normal, view.eye) + plane.w);
    // A negative w means that the reflected eye is behind the plane, so whatever stands between it
    // and the mirror has to be clipped away.
    if (seenPlane.w < 0) view.clippedProjection = clipAtPlane(view.projection, seenPlane);
}

} // namespace

View View::of(Camera& camera) {
    View view{.eye = camera.object().position(),
              .rotation = mat4_cast(conjugate(camera.object().rotation())),
              .projection = camera.projectionMatrix(),
              .layers = camera.cullingMask,
              .range = std::max(camera.farClip, 1.0f),
              .flipped = camera.mirrored,
              .perspective = !camera.orthographic,
              .sky = camera.background == Camera::Background::Sky && !camera.orthographic,
              .background = camera.backgroundColor,
              .camera = &camera};
    if (camera.hollowOf && !camera.hollow.empty()) {
        const Mat4& world = camera.hollowOf->worldMatrix();
        Bounds round = camera.hollow[0];
        for (const Bounds& box : camera.hollow) round.include(box.min), round.include(box.max);
        view.hollow = Hollow{inverse(world), camera.hollow, round.transformed(world)};
    }
    // Comes before the reflection, which derives the clipped projection from this one.
    if (camera.mirrored) view.projection[0][0] *= -1;
    if (camera.reflectionPlane) reflectIn(*camera.reflectionPlane, view);
    return view;
}

// The cheap world test comes first. The exact one works in the space of the boxes, and a thing
// that only two boxes together would cover is not held.
bool View::Hollow::holds(const Mat4& world, const Bounds& local) const {
    if (!inWorld.contains(local.transformed(world))) return false;
    const Bounds inside = local.transformed(fromWorld * world);
    return std::ranges::any_of(boxes, [&](const Bounds& box) { return box.contains(inside); });
}

Mat4 View::relativeWorld(const Object& object) const {
    Mat4 world = object.worldMatrix();
    world[3] -= Vec4(eye, 0);
    return world;
}

std::vector<VisibleItem> cull(const View& view, Vec3 detailEye, float targetPixelsHigh) {
    // Moves by the eye as well, because the scene's bounds are in world space. The unclipped
    // projection is used, so things behind a mirror's plane can still be listed.
    const Frustum frustum(view.projection * view.rotation * composeMatrix(-view.eye));
    // The floor keeps the division below from meeting zero. A bias of 2 makes a thing 40 away
    // count as 20 away, so finer levels last longer.
    const float detailBias = std::max(Graphics::quality().detailBias, 0.01f);
    // The bounds' diagonal seen from their nearest point overstates the size, so nothing visible is lost.
    const float pixelsPerMetre = std::abs(view.projection[1][1]) * targetPixelsHigh / 2;
    // With a vertical scale of 1 and 1080 pixels, a metre covers 540 pixels at distance 1, so a
    // diagonal of 0.1 at distance 50 covers 1.08 and is dropped. A gap of 0 never gives a small
    // size.
    const auto tooSmall = [&](const Bounds& bounds, float gap, const Material& material) {
        const float across = length(bounds.size()) * pixelsPerMetre / (view.perspective ? gap : 1);
        return across < kSmallestPixels && !glows(material);
    };
    std::vector<VisibleItem> visible;
    // Of a large mesh, only the runs of clusters that lie in view.
    const auto addClusters = [&](Renderer* renderer, const std::vector<MeshCluster>& clusters) {
        const Mat4 world = renderer->object().worldMatrix();
        std::optional<VisibleItem> run;
        const auto endRun = [&] {
            if (run) visible.push_back(*run);
            run.reset();
        };
        for (const MeshCluster& cluster : clusters) {
            const Bounds bounds = cluster.bounds.transformed(world);
            if (!frustum.touches(bounds) || (view.hollow && view.hollow->holds(world, cluster.bounds))) {
                endRun();
                continue;
            }
            if (!run) run = VisibleItem{renderer, bounds, 0, cluster.firstIndex, 0};
            run->bounds.include(bounds.min);
            run->bounds.include(bounds.max);
            // Counts from the run's start to this cluster's end, so neighbours in the list must
            // follow each other in the index buffer. Clusters of 300 and 300 indices merge into
            // one run of 600.
            run->indexCount = cluster.firstIndex + cluster.indexCount - run->firstIndex;
        }
        // Closes a run that reaches the last cluster.
        endRun();
    };
    for (const auto& [bounds, minDistance, maxDistance, layer, stale, renderer] : RenderScene::entries()) {
        if (!(layer & view.layers)) continue;
        const float gap = distanceTo(bounds, view.eye);
        if ((view.perspective && gap > view.range) || !frustum.touches(bounds)) continue;
        const float detailGap = distanceTo(bounds, detailEye) / detailBias;
        if (detailGap < minDistance || detailGap > maxDistance) continue;
        // Measures to the farthest corner of the bounds, so a thing that reaches beyond the limit
        // stays. The default of 0 drops nothing.
        if (length(glm::max(abs(bounds.min - view.eye), abs(bounds.max - view.eye))) < view.skipWithin) continue;
        if (!renderer->mesh() || !renderer->sharedMaterial()) continue;
        if (view.hollow && view.hollow->holds(renderer->object().worldMatrix(), renderer->mesh()->bounds())) continue;
        if (targetPixelsHigh > 0 && tooSmall(bounds, gap, *renderer->sharedMaterial())) continue;
        if (view.camera && isLeftOut(*view.camera, *renderer)) continue;
        const std::size_t before = visible.size();
        if (const auto& clusters = renderer->mesh()->clusters; !clusters.empty()) {
            addClusters(renderer, clusters);
            // Each run gets its own distance, since the clusters were added with 0.
            for (std::size_t i = before; i < visible.size(); ++i)
                visible[i].distance = distanceTo(visible[i].bounds, view.eye);
        } else {
            visible.push_back({renderer, bounds, gap});
        }
    }
    return visible;
}

} // namespace vantor

#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace vantor {

/// A point of view to draw from. Its matrices take positions relative to `eye`, which keeps them precise far from
/// the origin.
struct View {
    Vec3 eye;
    Mat4 rotation{1};
    Mat4 projection{1};
    LayerMask layers = kAllLayers;
    float range = 1000;
    bool flipped = false; ///< Seen in a mirror, so that front faces turn the other way.
    bool perspective = true;
    bool sky = true;
    Color background = Color::black();
    /// Things that lie wholly this near are left out: a reflection probe must not see the bus that carries it.
    float skipWithin = 0;
    /// Things that lie wholly inside a box are left out; see `Camera::hollow`.
    struct Hollow {
        Mat4 fromWorld;
        std::vector<Bounds> boxes;
        Bounds inWorld; ///< Round the boxes, to pass over most things quickly.

        bool holds(const Mat4& world, const Bounds& local) const;
    };
    std::optional<Hollow> hollow;
    Camera* camera = nullptr;
    std::optional<Mat4> clippedProjection; ///< Replaces `projection` for the scene, but not for the sky.

    static View of(Camera& camera);
    Mat4 viewProjection() const { return clippedProjection.value_or(projection) * rotation; }
    Mat4 relativeWorld(const Object& object) const;
};

struct VisibleItem {
    Renderer* renderer = nullptr;
    Bounds bounds;
    float distance = 0; ///< To the nearest point of the bounds.
    /// Of a mesh divided into clusters, the run of them that is in view; a count of 0 is the whole mesh.
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// What lies in the view. Levels of detail go by the distance from `detailEye`. With the target's height in pixels,
/// things too small to cover a pixel or two of it are left out, unless they glow.
std::vector<VisibleItem> cull(const View& view, Vec3 detailEye, float targetPixelsHigh = 0);

} // namespace vantor

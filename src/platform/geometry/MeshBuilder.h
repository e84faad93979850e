#pragma once

#include "platform/render/Mesh.h"

#include <functional>
#include <span>

namespace vantor {

/// Gathers shapes into one mesh. Whatever is added is moved by `transform` and takes `color`. Any thread.
class MeshBuilder {
public:
    static inline const Rect kWholeTexture{{0, 0}, {1, 1}};
    using Ring = std::vector<Vec3>;

    Mat4 transform{1}; ///< A mirroring one keeps faces pointing outwards.
    Color color;
    /// The part of the texture that each face of a shape shows. A single point gives a plain colour from an atlas.
    Rect uvArea = kWholeTexture;
    /// Above 0, boxes, polygons and extrusions instead repeat the texture every so many metres.
    float metresPerRepeat = 0;

    std::uint32_t vertex(Vec3 position, Vec3 normal, Vec2 uv);
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c); ///< Clockwise from the front.
    void triangle(Vec3 a, Vec3 b, Vec3 c);
    /// Corners as seen from the front.
    void quad(Vec3 bottomLeft, Vec3 topLeft, Vec3 topRight, Vec3 bottomRight);
    /// A flat outline, clockwise from the front; it may be concave.
    void polygon(std::span<const Vec3> outline);
    void disc(Vec3 center, Vec3 normal, float radius, int sides = 16);

    void box(Vec3 center, Vec3 size, Quat rotation = {});
    /// A box with bevelled, smoothly shaded edges: 44 triangles.
    void roundedBox(Vec3 center, Vec3 size, float radius, Quat rotation = {});
    void cylinder(Vec3 from, Vec3 to, float radiusFrom, float radiusTo, int sides = 10, bool caps = true);
    void ellipsoid(Vec3 center, Vec3 radii, int sides = 10, int bands = 6);
    /// A pipe along a path.
    void tube(std::span<const Vec3> path, float radius, int sides = 6);
    /// Turns a profile of (radius, height) points about +y. Listed from bottom to top, it faces outwards.
    void lathe(std::span<const Vec2> profile, int sides = 16);
    /// A prism along z from an (x, y) outline of either winding.
    void extrude(std::span<const Vec2> outline, float fromZ, float toZ, bool caps = true);
    /// A smooth skin over rings of equal size: u runs along a ring and v across them. Seen from the front,
    /// with a ring's points running to the right, the next ring lies above.
    void loft(std::span<const Ring> rings, bool closed);
    /// Adds a mesh with its own texture coordinates; its colours are multiplied by `color`.
    void append(const Mesh& mesh);

    /// Edits the vertices added since `vertexCount()` was `first`: baked shading, projected texture coordinates.
    void edit(std::uint32_t first, const std::function<void(Vertex&)>& change);
    std::uint32_t vertexCount() const { return std::uint32_t(mesh_.vertices.size()); }
    bool empty() const { return mesh_.indices.empty(); }
    Mesh& mesh() { return mesh_; }
    /// Hands over the mesh and starts a new one.
    MeshPtr finish();

private:
    /// Joins a grid of vertices, row by row from the bottom, into triangles.
    void stitch(std::uint32_t first, int columns, int rows);
    Vec2 areaUv(Vec2 share) const { return uvArea.min + share * uvArea.size(); }

    Mesh mesh_;
};

} // namespace vantor

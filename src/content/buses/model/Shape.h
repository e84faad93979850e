#pragma once

#include <vector>

#include "content/buses/BusAtlas.h"
#include "platform/render/Mesh.h"

namespace vantor::coachwork {

/// A place and a turn (Euler degrees) in the bus's own space.
struct Spot {
    Vec3 position{0};
    Vec3 euler{0};

    Vec3 at(Vec3 local) const;
    /// The same turn, `local` further along its own axes.
    Spot shifted(Vec3 local) const { return {at(local), euler}; }
};

/// A convex polygon in the plane of a `View`.
using Outline = std::vector<Vec2>;
Outline rectangle(float x0, float y0, float x1, float y1);
Outline circle(Vec2 centre, float radius, int sides = 14);
Outline rounded(const Outline& outline, float radius, int steps = 3);
Outline mirrored(Outline outline);

/// The side from which an outline is pressed onto a shape. Left and Right use (z, y), Front and Rear (x, y), Top (x,
/// z).
enum class View { Left, Right, Front, Rear, Top };

/// A surface of convex faces that, unlike a finished mesh, can still be cut: windows, doors and lamps of any outline
/// are stamped out of a curved body. Each face shows the side that its normals point to.
class Shape {
public:
    struct Corner {
        Vec3 position{0};
        Vec3 normal{0};
        Vec2 uv{0};
        Vec4 colour{1};
        /// When set, the corner is lit as though it faced this way; the face still shows the side of `normal`.
        Vec3 litAs{0};
    };
    using Face = std::vector<Corner>;
    std::vector<Face> faces;

    static Shape of(const Mesh& mesh);
    MeshPtr toMesh() const;

    Shape& operator+=(Shape other);
    friend Shape operator+(Shape a, Shape b) { return std::move(a += std::move(b)); }

    template <class Change> Shape changed(Change change) const {
        Shape result = *this;
        for (Face& face : result.faces) {
            for (Corner& corner : face) change(corner);
        }
        return result;
    }
    Shape moved(Vec3 offset) const;
    Shape turned(Vec3 euler) const { return placed({Vec3(0), euler}); }
    Shape placed(const Spot& spot) const;
    Shape mirrored() const;
    Shape onBothSides() const { return *this + mirrored(); }
    Shape flipped() const;
    Shape twoSided() const { return *this + flipped(); }
    /// Moved along its normals.
    Shape lifted(float distance) const;
    /// Tinted 0xRRGGBB, with its 0..1 texture coordinates moved into a region of the atlas.
    Shape painted(uint32_t rgb, const AtlasRegion& region = trimAtlas::plain, float alpha = 1) const;
    /// Darkened to `dark` at the height `low`, fading out at `high`: stands in for the shadow of what is around.
    Shape shadedBelow(float low, float high, float dark) const;
    /// Lights what faces down as though it faced up, a shade darker: inside a bus the daylight comes in at the
    /// windows, and a roof lit from the ground looks grey.
    Shape litFromWindows() const;

    /// Removes and returns what lies within the outline and faces the view. Its texture coordinates are kept.
    Shape cutOut(View view, const Outline& outline);
    /// A copy of the same, lifted off the surface, with coordinates 0..1 over the outline as seen from outside.
    Shape decal(View view, const Outline& outline, float lift) const;
    /// The walls, `depth` deep, of the hole that cutting this piece with that outline has left.
    Shape rim(View view, const Outline& outline, float depth) const;

    static Vec3 centreOf(const Face& face);
    static Vec3 normalOf(const Face& face);
};

Vec4 colourOf(uint32_t rgb, float alpha = 1);
Vec2 uvIn(const AtlasRegion& region, Vec2 fraction);

} // namespace vantor::coachwork

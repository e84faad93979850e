#pragma once

#include "content/maps/scenery/Atlas.h"
#include "content/maps/scenery/Scenery.h"

namespace vantor {

/// A quad with its own texture coordinates and a colour at each corner, clockwise from the bottom left.
void addQuad(MeshBuilder& mesh, const std::array<Vec3, 4>& corners, const std::array<Vec2, 4>& uvs,
             const std::array<Color, 4>& colors);
std::array<Vec2, 4> cornersOf(const Rect& area);
/// The point of the props sheet that shows a plain colour.
Rect plainArea();

/// One thing being built in the scenery, in its own frame: +z is where it faces, and y = 0 is its ground.
class Site {
public:
    Site(Scenery& scenery, Spot spot);

    Scenery& scenery;
    const Spot spot;
    Rng& rng;

    Site moved(float x, float y, float z) const { return {scenery, spot.moved(x, y, z)}; }

    MeshBuilder& mesh(Layer layer, Color color = {}, Scenery::Reach reach = Scenery::Reach::Always);
    /// A shape thinner than a pixel from afar goes to `Reach::Near`.
    MeshBuilder& plain(Color color, Scenery::Reach reach = Scenery::Reach::Always);
    MeshBuilder& made(Atlas::Prop material, Color color = {});
    /// Gives a box to the collisions; it draws nothing.
    void obstacle(Vec3 centre, Vec3 size);
    /// What stops the bus, in the site's frame; it draws nothing.
    MeshBuilder& solid();
    /// A trunk, pillar or round wall that stops the bus, as `Scenery::addStem`.
    void stem(Vec3 from, Vec3 to, float radiusFrom, float radiusTo);

    /// A slim upright with no ends, which stops the bus. One as thin as a sign's is drawn only close by.
    void post(Vec3 foot, float height, float radius, Color color);
    /// A picture that faces +z, with a plain back.
    void board(Layer layer, const Rect& area, Vec3 centre, Vec2 size);
    /// One of the map's painted signs.
    void sign(const std::string& text, Vec3 centre, Vec2 size);
    /// One on a solid board, which the chase camera stops short of rather than look through it. For a sign out of the
    /// reach of buses, which it would stop too.
    void solidSign(const std::string& text, Vec3 centre, Vec2 size);
    /// A level rectangle of a repeating surface that the bus can drive on.
    void pave(Layer layer, Vec3 centre, Vec2 size, Color color = {});
    /// A soft dark patch on the ground.
    void shadow(Vec3 centre, Vec2 size, float strength);
    /// The sun's shadow of an upright face, from its left end to its right as seen from outside, if it casts one.
    void wallShadow(Vec2 left, Vec2 right, float base, float top);
    /// The dappled shadow of a crown of leaves.
    void crownShadow(Vec3 crown, float spread, Atlas::Plant leaves);
    /// A lamp's halo and the pool of light under it, shown at night.
    void lamp(Vec3 bulb, float poolRadius, Color color, float poolHeight = kKerbHeight);

private:
    void decal(Layer layer, const Rect& area, Vec3 centre, Vec2 size, Color color);

    /// Where a point of the site throws its shadow, on the map.
    Vec3 shadowOf(Vec3 point) const;
    void addSunShadow(const std::array<Vec3, 4>& corners, const Rect& area);

    Mat4 frame_;
};

} // namespace vantor

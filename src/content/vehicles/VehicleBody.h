#pragma once

#include "platform/geometry/MeshBuilder.h"
#include "platform/render/Material.h"
#include "platform/scene/Object.h"

#include <array>

namespace vantor {

/// Modelling of traffic vehicles. The origin is on the road, +z is forward and all colour is in the vertices, so that
/// a body is one draw.
namespace bodywork {

inline constexpr Color kRubber = Color::hex(0x17181a);
inline constexpr Color kPlastic = Color::hex(0x26282b);
inline constexpr Color kSteel = Color::hex(0xb9bdc2);
inline constexpr Color kGlass = Color::hex(0x1c2a35);

/// What is glazed between a cross-section and the next.
enum class Glazed { Nothing, Sides, Top, SidesAndTop };

/// A cross-section of a shell: widest below the belt line, leaning in above it.
struct Rib {
    float z;
    float bottom;
    float belt;
    float top;
    float halfWidth;
    float roofHalfWidth;
    Glazed glazed = Glazed::Nothing;
};

enum Lamp { Head, Brake, RightBlinker, LeftBlinker, kLampCount };

/// The meshes of one vehicle in one colour, shared by its copies.
struct Model {
    MeshPtr body;
    MeshPtr farBody;     ///< The body without what would be under a pixel from where it takes over.
    MeshPtr distantBody; ///< Plainer still, from further off: the shell in few bands, and only the larger parts.
    MeshPtr shadow;
    MeshPtr axle; ///< Both wheels, about the origin. Null where they do not turn.
    std::vector<Vec3> hubs;
    std::array<MeshPtr, kLampCount> litLamps;
    Bounds box; ///< Of its collider.
};

/// Gathers the parts of a model.
class Workshop {
public:
    /// A smooth closed shell over ribs listed from the front.
    void shell(std::span<const Rib> ribs, Color paint);
    void block(Vec3 centre, Vec3 size, Color color);
    /// One on each side.
    void blocks(Vec3 rightCentre, Vec3 size, Color color);
    /// Flat patches on both flanks: windows, doors, stripes. `area` is (z, y).
    void panels(float halfWidth, Rect area, Color color);
    /// `at` is the right-hand lamp, on the front or rear face.
    void headlamps(Vec3 at, Vec2 size);
    void tailLamps(Vec3 at, Vec2 size);
    void numberPlate(Vec3 at);
    void roadWheels(std::span<const float> axles, float halfTrack, float radius, float width, bool arches);
    /// Adds the shadow under `outline`.
    Model finish(Bounds outline);

    MeshBuilder body;

private:
    void lamp(Lamp kind, Vec3 at, Vec2 size, Color dark, Color lit);
    void blinkers(Vec3 at, Vec2 size);
    /// What `add` puts on the body is left out of the far body, and out of the distant one.
    void closeOnly(const std::function<void()>& add);
    /// What `add` puts on the body is left out of the distant body.
    void notDistant(const std::function<void()>& add);

    /// Ranges of the body's indices.
    std::vector<std::pair<std::size_t, std::size_t>> closeOnly_;
    std::vector<std::pair<std::size_t, std::size_t>> notDistant_;
    /// Plainer stand-ins for some of what is close only, and for the shell from afar.
    MeshBuilder farParts_;
    MeshBuilder distantParts_;

    std::array<MeshBuilder, kLampCount> lit_;
    Model model_;
};

/// The parts of a placed model that a driver works.
struct Fittings {
    std::vector<Ref<Object>> wheels;
    std::array<Ref<Object>, kLampCount> lamps;
};

/// Draws the model at `root`. Lamps are switched off.
Fittings show(Object& root, const Model& model, bool withLamps);
MaterialPtr paintMaterial();
MaterialPtr lampMaterial();

} // namespace bodywork

} // namespace vantor

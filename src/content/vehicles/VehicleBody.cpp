#include "content/vehicles/VehicleBody.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Resources.h"

#include <algorithm>

namespace vantor {

namespace bodywork {
namespace {

// Points run up the right half of a rib, from 0 at the sill to 6 in the middle of the roof. A band
// takes the number of the point below it, so the windows, band 3, lie between the belt (3) and the
// roof's edge (4).
constexpr int kRibPoints = 7;
constexpr int kSillBand = 0;
constexpr int kWindowBand = 3;
constexpr int kRoofBand = 5;
constexpr Color kLitAmber = Color::hex(0xffb020);
/// Beyond this the far body is drawn. Parts thinner than `kFarThinnest` both ways are then under a pixel at 720 lines.
constexpr float kFarBodyFrom = 150;
constexpr float kFarThinnest = 0.2f;
/// And beyond this the distant body, by the same reckoning. The shell's rounded edges, which its few bands leave out,
/// lie within a tenth of a metre of them.
constexpr float kDistantBodyFrom = 250;
// 0.2 * 250 / 150 is about 0.33: a part of that size looks as small from 250 as one of 0.2 does
// from 150.
constexpr float kDistantThinnest = kFarThinnest * kDistantBodyFrom / kFarBodyFrom;
/// The points of a rib and the bands between them; the distant body keeps the sill, the belt, the edge and the middle
/// of the roof, with the paint, the windows and the roof between them.
constexpr int kAllRibPoints[kRibPoints] = {0, 1, 2, 3, 4, 5, 6};
constexpr int kAllRibBands[kRibPoints - 1] = {0, 1, 2, 3, 4, 5};
// Points 0 to 3 are coloured as band 1, 3 to 4 as band 3 and 4 to 6 as band 5. There must be one
// band fewer than points.
constexpr int kDistantRibPoints[] = {0, 3, 4, 6};
constexpr int kDistantRibBands[] = {kSillBand + 1, kWindowBand, kRoofBand};

/// The middle one of a box's three sizes: a box thinner than something both ways is no more than a line.
float middleOf(Vec3 size) { return std::max(std::min(size.x, size.y), std::min(std::max(size.x, size.y), size.z)); }

/// The mesh without the triangles in `left`, which are ranges of its indices, and only the vertices that remain.
Mesh without(const Mesh& mesh, std::span<const std::pair<std::size_t, std::size_t>> left) {
    std::vector<bool> kept(mesh.indices.size(), true);
    for (const auto& [from, to] : left)
        std::fill(kept.begin() + std::ptrdiff_t(from), kept.begin() + std::ptrdiff_t(to), false);
    Mesh result;
    // From old vertex numbers to new ones, given out on first use; UINT32_MAX marks a vertex not
    // copied yet. Dropping the first triangle of 0 1 2, 0 2 3 leaves the old vertices 0, 2 and 3,
    // now numbered 0, 1 and 2.
    std::vector<std::uint32_t> moved(mesh.vertices.size(), UINT32_MAX);
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        if (!kept[i]) continue;
        std::uint32_t& to = moved[mesh.indices[i]];
        if (to == UINT32_MAX) {
            to = std::uint32_t(result.vertices.size());
            result.vertices.push_back(mesh.vertices[mesh.indices[i]]);
        }
        result.indices.push_back(to);
    }
    return result;
}

/// The body without the triangles in `left`, and with `standIns` in their place.
MeshPtr plainer(const Mesh& body, std::span<const std::pair<std::size_t, std::size_t>> left, const Mesh& standIns) {
    MeshBuilder plain;
    plain.color = Color::white();
    plain.append(without(body, left));
    plain.append(standIns);
    return plain.finish();
}

/// The right half, from the sill to the middle of the roof.
Vec3 ribPoint(const Rib& rib, int index) {
    // Where `top` comes down close to the belt, the max keeps the window band from turning over.
    // With the belt at 0.9 and the top at 0.95, the roof's edge would be at 0.86 and is raised to
    // 0.91.
    const Vec2 points[kRibPoints] = {{rib.halfWidth - 0.06f, rib.bottom},
                                     {rib.halfWidth - 0.01f, rib.bottom + 0.11f},
                                     {rib.halfWidth, lerp(rib.bottom, rib.belt, 0.75f)},
                                     {rib.halfWidth - 0.045f, rib.belt},
                                     {rib.roofHalfWidth, std::max(rib.top - 0.09f, rib.belt + 0.01f)},
                                     {rib.roofHalfWidth - 0.08f, rib.top - 0.03f},
                                     {0, rib.top}};
    return {points[index], rib.z};
}

// Crosses the way up the rib with the way forward, each taken between the neighbours on either
// side, or from the point itself at an end. Neighbours come from all seven points, so the distant
// shell has the full one's normals although it skips points. `rib - 1` is the one ahead, as ribs
// are listed from the front.
Vec3 ribNormal(std::span<const Rib> ribs, int rib, int index) {
    const int last = int(ribs.size()) - 1;
    const Vec3 round =
        ribPoint(ribs[rib], std::min(index + 1, kRibPoints - 1)) - ribPoint(ribs[rib], std::max(index - 1, 0));
    const Vec3 ahead = ribPoint(ribs[std::max(rib - 1, 0)], index) - ribPoint(ribs[std::min(rib + 1, last)], index);
    Vec3 normal = cross(round, ahead);
    // The mirrored half meets this one here; a sideways part in the normal would show as a crease
    // along the roof.
    if (index == kRibPoints - 1) normal.x = 0;
    return normalized(normal);
}

// `rib` is the front one of the two that a strip joins, so the last rib's `glazed` has no effect
// on the shell. `upperEdge` shades a strip from bottom to top: glass gets lighter upwards, and the
// lowest painted band starts darker.
Color bandColor(const Rib& rib, int band, bool upperEdge, Color paint) {
    const bool sides = rib.glazed == Glazed::Sides || rib.glazed == Glazed::SidesAndTop;
    const bool top = rib.glazed == Glazed::Top || rib.glazed == Glazed::SidesAndTop;
    if ((band == kWindowBand && sides) || (band == kRoofBand && top)) return kGlass * (upperEdge ? 1.9f : 0.9f);
    if (band == kSillBand) return kPlastic;
    return band == kSillBand + 1 && !upperEdge ? paint * 0.72f : paint;
}

/// Closes the shell at `rib` through those of its points that are listed.
void cap(MeshBuilder& mesh, const Rib& rib, bool front, std::span<const int> points) {
    std::vector<Vec3> outline;
    for (const int point : points) outline.push_back(ribPoint(rib, point));
    // Comes back down the left without repeating the middle of the roof, which lies on the mirror
    // plane: 7 points give 13 corners, 4 give 7.
    for (auto point = points.rbegin() + 1; point != points.rend(); ++point)
        outline.push_back(ribPoint(rib, *point) * Vec3(-1, 1, 1));
    if (!front) std::ranges::reverse(outline);
    mesh.polygon(outline);
}

/// Runs `add` as it is and mirrored to the left.
void bothSides(MeshBuilder& mesh, const std::function<void()>& add) {
    add();
    mesh.transform = composeMatrix({}, {}, {-1, 1, 1});
    add();
    // Back to the identity and not to an earlier transform, so calls on the same mesh must not be
    // nested.
    mesh.transform = Mat4(1);
}

// Both wheels are in one mesh about the origin, so one object turns the pair. Rubber, steel and
// the five dark spots lie 0.006 apart, so that no two faces coincide.
MeshPtr makeAxle(float halfTrack, float radius, float width) {
    constexpr int kSpokes = 5;
    MeshBuilder mesh;
    bothSides(mesh, [&] {
        mesh.color = kRubber;
        mesh.cylinder(kRight * (halfTrack - width), kRight * halfTrack, radius, radius, 14, false);
        mesh.disc(kRight * halfTrack, kRight, radius, 14);
        mesh.color = kSteel;
        mesh.disc(kRight * (halfTrack + 0.006f), kRight, radius * 0.64f, 12);
        mesh.color = kPlastic;
        for (int i = 0; i < kSpokes; ++i) {
            const Vec3 out = angleAxis(360.0f * float(i) / kSpokes, kRight) * kUp;
            mesh.disc(kRight * (halfTrack + 0.012f) + out * radius * 0.4f, kRight, radius * 0.15f, 4);
        }
    });
    return mesh.finish();
}

// Corners 0 to 3 lie 0.35 inside the outline and are dark; 4 to 7 lie as far outside and are
// clear, so the border between them fades out. An outline 1.8 wide gives a dark core of 1.1 in a
// shadow of 2.5. Below 0.7 either way the inner corners would change sides.
MeshPtr makeShadow(const Bounds& outline) {
    constexpr float kLift = 0.03f;
    constexpr float kBlur = 0.35f;
    MeshBuilder mesh;
    for (const float grow : {-kBlur, kBlur}) {
        mesh.color = Color::black().withAlpha(grow < 0 ? 0.72f : 0);
        const Vec3 low = outline.min - grow;
        const Vec3 high = outline.max + grow;
        for (const Vec2& corner : {Vec2{low.x, low.z}, {low.x, high.z}, {high.x, high.z}, {high.x, low.z}})
            mesh.vertex({corner.x, kLift, corner.y}, kUp, {});
    }
    mesh.triangle(0u, 1u, 2u);
    mesh.triangle(0u, 2u, 3u);
    for (std::uint32_t i = 0; i < 4; ++i) {
        const std::uint32_t next = (i + 1) % 4;
        mesh.triangle(i + 4, next + 4, next);
        mesh.triangle(i + 4, next, i);
    }
    return mesh.finish();
}

MaterialPtr sharedMaterial(Shader shader, int decalLevel) {
    // The key holds the shader alone, so `decalLevel` counts only when that shader's material is
    // first made. Keep to one level for each shader, as the calls here do.
    return Resources::cached<Material>("traffic " + std::to_string(int(shader)), [&] {
        const MaterialPtr material = makeMaterial(shader);
        material->glossiness = 0.65f;
        material->decalLevel = decalLevel;
        return material;
    });
}

/// A smooth closed shell through the listed points of each rib; `bands` colours the strip above each point but the
/// last.
void addShell(MeshBuilder& mesh, std::span<const Rib> ribs, Color paint, std::span<const int> points,
              std::span<const int> bands) {
    bothSides(mesh, [&] {
        for (int rib = 0; rib + 1 < int(ribs.size()); ++rib) {
            for (std::size_t strip = 0; strip + 1 < points.size(); ++strip) {
                // Strips do not share vertices, because two of them can differ in colour at the
                // same point. Equal normals at such a point still make the surface look smooth.
                const auto corner = [&](int along, int up) {
                    mesh.color = bandColor(ribs[rib], bands[strip], up == 1, paint);
                    const int point = points[strip + std::size_t(up)];
                    return mesh.vertex(ribPoint(ribs[rib + along], point), ribNormal(ribs, rib + along, point), {});
                };
                const std::uint32_t quad[] = {corner(1, 0), corner(1, 1), corner(0, 1), corner(0, 0)};
                mesh.triangle(quad[0], quad[1], quad[2]);
                mesh.triangle(quad[0], quad[2], quad[3]);
            }
        }
    });
    mesh.color = paint * 0.92f;
    cap(mesh, ribs.front(), true, points);
    cap(mesh, ribs.back(), false, points);
}

Renderer& addDetail(Object& root, const char* name, const MeshPtr& mesh, const MaterialPtr& material, float within) {
    Renderer& renderer = addModel(root, name, mesh, material);
    renderer.castShadows = false;
    renderer.maxDistance = within;
    return renderer;
}

} // namespace

MaterialPtr paintMaterial() { return sharedMaterial(Shader::Glossy, 0); }

MaterialPtr lampMaterial() { return sharedMaterial(Shader::Unlit, 0); }

void Workshop::shell(std::span<const Rib> ribs, Color paint) {
    // The far body keeps this full shell; only the distant one swaps it for the few bands added
    // below.
    notDistant([&] { addShell(body, ribs, paint, kAllRibPoints, kAllRibBands); });
    addShell(distantParts_, ribs, paint, kDistantRibPoints, kDistantRibBands);
}

void Workshop::block(Vec3 centre, Vec3 size, Color color) {
    const auto add = [&] {
        body.color = color;
        body.box(centre, size);
    };
    // A number plate of 0.4 by 0.12 by 0.03 has a middle size of 0.12, under 0.2, and is left out
    // of both plainer bodies. With a middle size of 0.25 a block stays on the far body and is
    // missing only from the distant one.
    if (middleOf(size) < kFarThinnest) return closeOnly(add);
    if (middleOf(size) < kDistantThinnest) return notDistant(add);
    add();
}

void Workshop::blocks(Vec3 rightCentre, Vec3 size, Color color) {
    bothSides(body, [&] { block(rightCentre, size, color); });
}

void Workshop::panels(float halfWidth, Rect area, Color color) {
    const auto add = [&] {
        body.color = color;
        bothSides(body, [&] {
            body.quad({halfWidth, area.min.y, area.min.x}, {halfWidth, area.max.y, area.min.x},
                      {halfWidth, area.max.y, area.max.x}, {halfWidth, area.min.y, area.max.x});
        });
    };
    const Vec2 size = area.size();
    // A patch has no thickness, so its shorter side takes the place of a box's middle size.
    if (std::min(size.x, size.y) < kFarThinnest) return closeOnly(add);
    if (std::min(size.x, size.y) < kDistantThinnest) return notDistant(add);
    add();
}

void Workshop::closeOnly(const std::function<void()>& add) {
    const std::size_t from = body.mesh().indices.size();
    // This puts the range in both lists, since the distant body is cut by `notDistant_` alone.
    notDistant(add);
    closeOnly_.emplace_back(from, body.mesh().indices.size());
}

void Workshop::notDistant(const std::function<void()>& add) {
    // The counts before and after `add` enclose just what it appended. They hold only while
    // nothing earlier in the body's indices is removed or moved.
    const std::size_t from = body.mesh().indices.size();
    add();
    notDistant_.emplace_back(from, body.mesh().indices.size());
}

void Workshop::lamp(Lamp kind, Vec3 at, Vec2 size, Color dark, Color lit) {
    constexpr float kDepth = 0.07f;
    // A brake lamp must cover the tail lamp that it shares a lens with.
    const float proud = kind == Head ? 0.015f : 0.03f;
    // A clear `dark` adds no unlit lens, for a lamp that shares one already there.
    if (dark.a > 0) block(at, {size, kDepth}, dark);
    lit_[kind].color = lit;
    // `proud` is added to whole sizes, so the lit box stands out by half of it on each side:
    // 0.0075 for `Head`, 0.015 for the rest.
    lit_[kind].box(at, Vec3(size, kDepth) + proud);
}

void Workshop::blinkers(Vec3 at, Vec2 size) {
    constexpr Color kAmber = Color::hex(0xb86a14);
    lamp(RightBlinker, at, size, kAmber, kLitAmber);
    lamp(LeftBlinker, at * Vec3(-1, 1, 1), size, kAmber, kLitAmber);
}

void Workshop::headlamps(Vec3 at, Vec2 size) {
    for (const float side : {-1.0f, 1.0f})
        lamp(Head, at * Vec3(side, 1, 1), size, Color::hex(0xdfe6ea), Color::hex(0xfffbe8));
    // Half the lamp and half the blinker's 0.09 put the two edge to edge, with the blinker
    // outside. `at.x` must be positive for that.
    blinkers(at + kRight * (size.x / 2 + 0.045f), {0.09f, size.y});
}

void Workshop::tailLamps(Vec3 at, Vec2 size) {
    for (const float side : {-1.0f, 1.0f}) {
        lamp(Brake, at * Vec3(side, 1, 1), size, Color::hex(0x7d0f12), Color::hex(0xff2a1c));
        // Kept with the `Head` lamps, so that tail lamps and headlamps are switched as one.
        lamp(Head, at * Vec3(side, 1, 1), size, Color::clear(), Color::hex(0xb4120e));
    }
    blinkers(at - kUp * (size.y / 2 + 0.035f), {size.x, 0.07f});
}

void Workshop::numberPlate(Vec3 at) {
    block(at, {0.4f, 0.12f, 0.03f}, Color::hex(0xe8eaec));
    block(at - kUp * 0.008f, {0.3f, 0.045f, 0.04f}, Color::hex(0x44484e));
}

// Call it once for a vehicle: hubs add up over calls, but there is one axle mesh, and the last
// call's would serve them all.
void Workshop::roadWheels(std::span<const float> axles, float halfTrack, float radius, float width, bool arches) {
    model_.axle = makeAxle(halfTrack, radius, width);
    for (const float z : axles) {
        const Vec3 hub{0, radius, z};
        model_.hubs.push_back(hub);
        // Plain wheels inside the turning ones, which are drawn only close by; from afar, blunter ones, and from
        // further off a block of the same area across the axle.
        constexpr float kSquareOfTheDisc = 1.77f;
        // 1.77 is about the root of pi, the side of a square with the area of a disc of radius 1.
        // A wheel of radius 0.32 gives a side of 0.54.
        distantParts_.color = kRubber;
        distantParts_.box(hub, {2 * (halfTrack - 0.012f), Vec2(kSquareOfTheDisc * radius * 0.95f)});
        bothSides(farParts_, [&] {
            farParts_.color = kRubber;
            farParts_.cylinder(hub + kRight * (halfTrack - width), hub + kRight * (halfTrack - 0.012f), radius * 0.95f,
                               radius * 0.95f, 6);
        });
        closeOnly([&] {
            bothSides(body, [&] {
                body.color = kRubber;
                // Smaller and set 0.012 further in, this wheel is hidden by the turning one
                // wherever that is drawn.
                body.cylinder(hub + kRight * (halfTrack - width), hub + kRight * (halfTrack - 0.012f), radius * 0.95f,
                              radius * 0.95f, 8);
                body.color = kSteel * 0.8f;
                body.disc(hub + kRight * (halfTrack - 0.006f), kRight, radius * 0.58f, 8);
                if (!arches) return;
                std::vector<Vec3> arch;
                // Eight points, 105 degrees to either side of straight up, so the dark patch
                // reaches a little below the hub. It lies 0.006 behind the fixed wheel's face.
                for (float degrees = -105; degrees <= 105; degrees += 30)
                    arch.push_back(hub + kRight * (halfTrack - 0.018f) +
                                   angleAxis(degrees, kRight) * kUp * (radius + 0.065f));
                body.color = Color::grey(0.03f);
                body.polygon(arch);
            });
        });
    }
}

Model Workshop::finish(Bounds outline) {
    // The ranges refer to the indices of the body's builder, so both plainer bodies are cut before
    // that is finished.
    if (!closeOnly_.empty()) model_.farBody = plainer(body.mesh(), closeOnly_, farParts_.mesh());
    if (!distantParts_.empty()) model_.distantBody = plainer(body.mesh(), notDistant_, distantParts_.mesh());
    model_.body = body.finish();
    model_.shadow = makeShadow(outline);
    model_.box = outline;
    for (int kind = 0; kind < kLampCount; ++kind) {
        if (!lit_[kind].empty()) model_.litLamps[kind] = lit_[kind].finish();
    }
    return model_;
}

Fittings show(Object& root, const Model& model, bool withLamps) {
    constexpr float kWheelsWithin = 35;
    constexpr float kShadowWithin = 110;
    constexpr float kLampsWithin = 150;
    Renderer& body = addRenderer(root, model.body, paintMaterial());
    // The bodies take turns: up to 150, from there to 250, and beyond. Without a far body the full
    // one gets no limit here, and a distant body is not looked at.
    if (model.farBody) {
        body.maxDistance = kFarBodyFrom;
        Renderer& far = addModel(root, "Far body", model.farBody, paintMaterial());
        far.minDistance = kFarBodyFrom;
        if (model.distantBody) {
            far.maxDistance = kDistantBodyFrom;
            addModel(root, "Distant body", model.distantBody, paintMaterial()).minDistance = kDistantBodyFrom;
        }
    }
    addDetail(root, "Shadow", model.shadow, sharedMaterial(Shader::UnlitBlended, 2), kShadowWithin);
    Fittings fittings;
    for (const Vec3& hub : model.hubs) {
        Object& axle = addDetail(root, "Axle", model.axle, sharedMaterial(Shader::Lit, 0), kWheelsWithin).object();
        axle.setLocalPosition(hub);
        fittings.wheels.emplace_back(axle);
    }
    // A kind without a mesh leaves its reference empty, and without `withLamps` all of them stay
    // empty.
    for (int kind = 0; withLamps && kind < kLampCount; ++kind) {
        if (!model.litLamps[kind]) continue;
        fittings.lamps[kind] = addDetail(root, "Lamps", model.litLamps[kind], lampMaterial(), kLampsWithin).object();
        fittings.lamps[kind]->setActive(false);
    }
    return fittings;
}

} // namespace bodywork

} // namespace vantor

/*
 * Builds tall or turning structures from simple shapes. What stands still is drawn into the
 * scenery, with obstacles or stems for its solid parts. What turns is built as a mesh around its
 * own hub and handed to `addRotor`, which makes it a fixture with the component that turns it.
 * `spoke` gives the directions for wheels, blades, cabins and lamps alike, so these line up.
 */
#include "content/maps/scenery/Buildings.h"
#include "content/maps/scenery/Fixtures.h"
#include "content/maps/scenery/Landmarks.h"
#include "content/maps/scenery/Masonry.h"
#include "platform/scene/Object.h"
#include "world/props/TurningWheels.h"

namespace vantor {
namespace {

using Atlas::Prop;

constexpr Color kTimber = Color::hex(0x9a7650);

// Unit vector that starts straight up at index 0 and goes round towards +x: index 3 of 12 gives
// (1, 0, 0). Index `count` comes back to the start, which lets a rim be closed by asking for `i +
// 1`.
Vec3 spoke(int index, int count) {
    const float angle = 2 * kPi * index / count;
    return {std::sin(angle), std::cos(angle), 0};
}

/// A wheel about z, with something at the end of each spoke.
MeshPtr wheelMesh(float radius, int spokes, float width, Color color,
                  const std::function<void(MeshBuilder&, int)>& atRim) {
    MeshBuilder mesh;
    mesh.uvArea = plainArea();
    for (int i = 0; i < spokes; ++i) {
        // Set anew for each spoke, because `atRim` may have left another colour in the builder.
        mesh.color = color;
        // Two equal wheels, `width` in front of the hub and `width` behind it, so the whole is
        // twice `width` deep.
        for (const Vec3& side : {kForward * width, -kForward * width}) {
            const Vec3 rim = spoke(i, spokes) * radius + side;
            mesh.cylinder(side, rim, 0.08f, 0.08f, 3, false);
            mesh.cylinder(rim, spoke(i + 1, spokes) * radius + side, 0.12f, 0.12f, 3, false);
        }
        atRim(mesh, i);
    }
    return mesh.finish();
}

// The mesh has to be centred on the origin, since the fixture puts that at `hub` and the component
// turns the mesh about it. The lambda holds the mesh by value because it runs after this function
// has returned.
template <class Turner> void addRotor(Site& site, Vec3 hub, MeshPtr mesh) {
    site.scenery.addFixture("Hub", site.spot.moved(hub.x, hub.y, hub.z),
                            [mesh](Object& object) { Fixtures::rotor(object, mesh).add<Turner>(); });
}

} // namespace

void Landmarks::waterTower(Site& site, const Landmark&) {
    // Pairs of radius and height, from the foot below the ground up to the tip. The blue band is
    // 0.06 wider than the tank's radius of 5, so it shows on the outside.
    const Vec2 profile[] = {{1.5f, -1}, {1.3f, 14}, {5, 17}, {5, 20}, {0.1f, 21}};
    site.made(Prop::Concrete).lathe(profile, 12);
    site.plain(Color::hex(0x2d6cb5)).cylinder({0, 17.8f, 0}, {0, 19.2f, 0}, 5.06f, 5.06f, 12, false);
    site.obstacle({0, 2, 0}, {2.6f, 4, 2.6f});
}

void Landmarks::lighthouse(Site& site, const Landmark&) {
    constexpr int kBands = 5;
    constexpr float kBand = 3.6f;
    const Color red = Color::hex(0xd03c2c);
    // Each band is 3.6 high and takes over the radius of the one below: band 0 ends at 2.4, where
    // band 1 begins. The first starts 1 below the ground, so the gallery is at 5 * 3.6 - 1 = 17.
    for (int band = 0; band < kBands; ++band) {
        site.plain(band % 2 ? red : Color::white())
            .cylinder(kUp * (band * kBand - 1), kUp * ((band + 1) * kBand - 1), 2.6f - band * 0.2f, 2.4f - band * 0.2f,
                      12, false);
    }
    site.stem(-kUp, kUp * 5.0f, 2.6f, 2.4f);
    const Vec3 gallery = kUp * (kBands * kBand - 1);
    site.plain(Color::grey(0.2f)).cylinder(gallery, gallery + kUp * 0.4f, 2.4f, 2.4f, 12);
    site.plain(Color::hex(0xbfe4ee)).cylinder(gallery, gallery + kUp * 2.4f, 1.1f, 1.1f, 8);
    site.plain(red).cylinder(gallery + kUp * 2.4f, gallery + kUp * 3.8f, 1.6f, 0.05f, 8);
    site.lamp(gallery + Vec3(0, 1.4f, 1.2f), 0, Color::white());
    Site keeper = site.moved(7, 0, 8);
    buildCottage(keeper, {10, 14});
}

void Landmarks::windTurbine(Site& site, const Landmark&) {
    constexpr float kBlade = 19;
    // Height of the land relative to the site, which may lie above or below it. With land at 12
    // and the site at 15 it is -3, so the hub is at 37, still 40 above the land.
    const float ground = site.scenery.land.height(planOf(site.spot.position)) - site.spot.position.y;
    const Vec3 hub(0, ground + 40, 2);
    site.plain(Color::white()).cylinder({0, ground - 3, 0}, {0, hub.y, 0}, 1.5f, 0.8f, 10, false);
    site.stem({0, ground - 3, 0}, {0, ground + 5, 0}, 1.5f, 1.4f);
    site.plain(Color::white()).roundedBox({0, hub.y, -1}, {2.2f, 2.2f, 5.6f}, 0.6f);
    // Hub and blades are one mesh around the origin so that they turn together. The hub's z of 2
    // puts them in front of the housing, which ends at 1.8.
    MeshBuilder blades;
    blades.uvArea = plainArea();
    blades.ellipsoid({}, {1, 1, 1.6f}, 8, 4);
    for (int i = 0; i < 3; ++i) blades.cylinder({}, spoke(i, 3) * kBlade, 0.85f, 0.12f, 4, false);
    addRotor<Windrad>(site, hub, blades.finish());
}

void Landmarks::waterMill(Site& site, const Landmark&) {
    constexpr int kPaddles = 12;
    constexpr float kRadius = 2.6f;
    const Masonry::Block mill{8, 7, 3};
    // The walls reach from -1 to 4, the height at which the roof starts. The wheel's axle at z =
    // 4.2 keeps its paddles clear of the wall at z = 3.
    site.made(Prop::Stone).box(mill.centre(1.5f), {mill.width, 5, mill.depth});
    site.obstacle(mill.centre(1.5f), {mill.width, 5, mill.depth});
    Masonry::pitchedRoof(site, mill, 4, 0, Color::hex(0xb05c3c), kTimber);
    site.made(Prop::Planks, kTimber).box({4, 5.2f, 4.2f}, {8, 0.35f, 0.9f});
    site.post({7, 0, 4.2f}, 5.2f, 0.12f, kTimber);
    addRotor<Muehlenrad>(site, {0, 2.3f, 4.2f},
                         wheelMesh(kRadius, kPaddles, 0.45f, kTimber * 0.7f, [&](MeshBuilder& mesh, int i) {
                             // Each paddle is turned back by its spoke's angle, so its long side
                             // stays along the spoke: paddle 3 points to +x and is turned by -90
                             // degrees.
                             mesh.box(spoke(i, kPaddles) * (kRadius - 0.2f), {0.08f, 0.7f, 0.9f},
                                      fromEuler({0, 0, -360.0f * i / kPaddles}));
                         }));
}

void Landmarks::ferrisWheel(Site& site, const Landmark&) {
    constexpr int kCabins = 14;
    constexpr float kRadius = 12;
    constexpr std::uint32_t kCabinPaints[] = {0xe0483c, 0xf2bf30, 0x2f8fd0, 0x3cb060};
    // Leaves the rim 2.5 above the site at its lowest point.
    const Vec3 hub(0, kRadius + 2.5f, 0);
    site.made(Prop::Planks, kTimber).box({0, -1, 0}, {22, 2.2f, 12});
    for (const float x : {-6.0f, 6.0f}) {
        // The legs lean in from 3.2 to 1.6 on either side, which leaves room for the wheel, whose
        // two sides are at 1.
        for (const float z : {-1.6f, 1.6f}) {
            site.plain(Color::hex(0xe0483c)).cylinder({x, 0, z * 2}, hub + kForward * z, 0.3f, 0.2f, 5, false);
            site.stem({x, 0, z * 2}, hub + kForward * z, 0.3f, 0.2f);
        }
    }
    // The lamps belong to the fixed scenery and stay where they are while the wheel turns. They
    // share the cabins' colours by index.
    for (int i = 0; i < kCabins; ++i)
        site.lamp(hub + spoke(i, kCabins) * kRadius * 0.85f, 0, Color::hex(kCabinPaints[i % 4]));
    addRotor<FerrisSpin>(site, hub, wheelMesh(kRadius, kCabins, 1, Color::white(), [&](MeshBuilder& mesh, int i) {
                             // Round cabins look upright at any angle.
                             mesh.color = Color::hex(kCabinPaints[i % 4]);
                             mesh.ellipsoid(spoke(i, kCabins) * kRadius, {1.1f, 1.1f, 0.9f}, 8, 5);
                         }));
}

// The pier runs towards -z in 17 spans centred at 1, -5 and so on down to -95. The posts go 7 down
// and end at 1.1, just above the rail they hold. Every fourth span has a lamp, starting with the
// first.
void Landmarks::pier(Site& site, const Landmark&) {
    constexpr float kSpan = 6;
    constexpr int kSpans = 17;
    for (int span = 0; span < kSpans; ++span) {
        const float z = 1 - span * kSpan;
        site.made(Prop::Planks, kTimber * 1.2f).box({0, -0.12f, z}, {4, 0.25f, kSpan});
        for (const float x : {-1.9f, 1.9f}) {
            site.post({x, -7, z}, 8.1f, 0.15f, kTimber * 0.7f);
            site.plain(Color::white()).box({x, 1, z}, {0.08f, 0.1f, kSpan});
        }
        if (span % 4 == 0) site.lamp({1.9f, 1.4f, z}, 0, Color::hex(0xffd9a0));
    }
    // 7 - 17 * 6 = -95 is the centre of the last span, so the roof and its post stay at the end if
    // the number or length of spans changes.
    site.made(Prop::Thatch).cylinder({0, 2.6f, 7 - kSpans * kSpan}, {0, 4.6f, 7 - kSpans * kSpan}, 4.2f, 0.1f, 8);
    site.post({0, 0, 7 - kSpans * kSpan}, 3, 0.2f, kTimber);
}

} // namespace vantor

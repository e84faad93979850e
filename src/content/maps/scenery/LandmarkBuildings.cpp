/*
 * Draws landmarks made of walls, roofs and simple shapes into the scenery, in coordinates relative
 * to the landmark's site. Walls are stacked: `storey` returns the height at which it ends, and
 * that height is passed to the next storey or to the roof, so they have to be built from the
 * ground up. Many shapes appear twice, once drawn and once as an obstacle or stem, and the two
 * have to be moved together. The factory's smoke is the exception that needs a live object, so it
 * is added as a fixture.
 */
#include "content/maps/scenery/Buildings.h"
#include "content/maps/scenery/Fixtures.h"
#include "content/maps/scenery/Landmarks.h"
#include "content/maps/scenery/Masonry.h"
#include "content/maps/scenery/Plants.h"

namespace vantor {
namespace {

using Atlas::Facade;
using Atlas::Prop;
using namespace Masonry;

constexpr Color kClay = Color::hex(0xd87850);
constexpr Color kOchre = Color::hex(0xe8b44a);

// A plain base carries `storeys` floors with windows, then a spire and a cross. `top` carries the
// height reached so far, so whatever is added in between must pass it on.
void addBellTower(Site& site, float x, float front, float width, int storeys) {
    const Block tower{width, width, front, x};
    float top = storey(site, tower, 0, {Facade::Plaster, Facade::Plaster, 5}, Color::white());
    for (int i = 0; i < storeys; ++i) {
        // The ledge is centred on the joint between two storeys, covering 0.15 above and below it,
        // and stands out 0.2 on each side.
        site.plain(kOchre).box(tower.centre(top), {width + 0.4f, 0.3f, width + 0.4f});
        top = storey(site, tower, top, {Facade::ColonialWindows, Facade::ColonialWindows, 4, 0}, Color::white());
    }
    site.plain(kOchre).box(tower.centre(top), {width + 0.6f, 0.4f, width + 0.6f});
    site.plain(Color::hex(0x4a7fb0))
        .cylinder(tower.centre(top), tower.centre(top + width * 1.1f), width * 0.55f, 0.05f, 8);
    // The upright is 1.6 high and centred 0.6 above the tip, so its foot is sunk 0.2 into the
    // spire and no gap shows.
    site.plain(Color::white()).box(tower.centre(top + width * 1.1f + 0.6f), {0.14f, 1.6f, 0.14f});
    site.plain(Color::white()).box(tower.centre(top + width * 1.1f + 0.9f), {0.9f, 0.14f, 0.14f});
}

// `tall` adds a second storey with windows. The roof and the ledge follow `top`, so they fit
// either height.
void addNave(Site& site, const Block& nave, bool tall) {
    float top = storey(site, nave, 0, {Facade::ColonialDoors, Facade::Plaster, 5, 0}, Color::white());
    if (tall) top = storey(site, nave, top, {Facade::ColonialWindows, Facade::ColonialWindows, 4, 0}, Color::white());
    pitchedRoof(site, nave, top, 0, kClay, Color::grey(1.15f));
    site.plain(kOchre).box({nave.x, top - 0.1f, nave.front}, {nave.width, 0.3f, 0.3f});
}

} // namespace

void Landmarks::church(Site& site, const Landmark&) {
    site.pave(Layer::Promenade, {0, -0.02f, 0}, {46, 48});
    // The nave's front is at 4 and the towers' at 4.3, so the towers stand 0.3 proud of it. Each
    // is 4 wide around 6.8, covering 4.8 to 8.8 on its side.
    addNave(site, {3 * kBay, 24, 4}, true);
    for (const float side : {-1.0f, 1.0f}) {
        addBellTower(site, side * 6.8f, 4.3f, 4, 3);
        for (const float z : {9.0f, 19.0f}) addPalmTree(site.moved(side * 15, 0, z), 14, 0.01f);
        site.lamp({side * 5, 0.3f, 8}, 12, Color::hex(0xffd9a0), 0);
    }
}

// The church's smaller relative: one storey of nave and a single tower on the +x side, with one
// storey above its base.
void Landmarks::chapel(Site& site, const Landmark&) {
    site.pave(Layer::Paving, {0, -0.02f, 7}, {12, 10});
    addNave(site, {2 * kBay, 12, 3}, false);
    addBellTower(site, 4.7f, 3.2f, 3, 1);
    addShadeTree(site.moved(-8, -0.2f, 6), 8);
}

void Landmarks::fuelStation(Site& site, const Landmark&) {
    const Color brand = Color::hex(0x1d8a4e);
    site.pave(Layer::Paving, {0, -0.01f, 4}, {44, 36}, Color::grey(0.9f));
    site.plain(brand).box({0, 6, 8}, {24, 1, 13});
    // The stripe is 0.1 larger than the canopy in both directions, so it shows 0.05 outside the
    // edge instead of vanishing inside the green box.
    site.plain(Color::hex(0xf2c230)).box({0, 5.6f, 8}, {24.1f, 0.25f, 13.1f});
    site.plain(Color::white()).box({0, 5.42f, 8}, {23, 0.15f, 12});
    site.shadow({0, 0, 8}, {32, 19}, 0.45f);
    for (const float x : {-7.5f, 0.0f, 7.5f}) {
        site.post({x, 0, 8}, 5.5f, 0.22f, Color::white());
        site.made(Prop::Fuel).box({x + 1.1f, 0.95f, 8}, {1, 1.9f, 0.55f});
        // One box for post and pump together: it reaches from x - 0.4 to x + 1.6, where the pump
        // ends.
        site.obstacle({x + 0.6f, 1, 8}, {2, 2, 0.6f});
        site.lamp({x, 5.1f, 8}, 12, Color::hex(0xe8f0ff), 0);
    }
    const Block shop{4 * kBay, 9, -6};
    // The walls are built while the roof's arguments are worked out, since the roof needs the
    // height that `storey` returns.
    flatRoof(site, shop, storey(site, shop, 0, {Facade::Shops1, Facade::Plaster, 4.1f, 0}, Color::white()), brand);
    site.post({-19, 0, 19}, 7, 0.2f, Color::white());
    // The board spans 6.8 to 9.6 in height, so the post of 7 ends inside it.
    site.made(Prop::Fuel).box({-19, 8.2f, 19}, {0.4f, 2.8f, 2.8f});
}

// The pitch is 54 by 34. The goals stand 1.5 inside its short ends, the floodlights 2 outside its
// long sides.
void Landmarks::footballPitch(Site& site, const Landmark&) {
    const Vec2 half(27, 17);
    site.made(Prop::Pitch).quad({-half.x, 0, -half.y}, {-half.x, 0, half.y}, {half.x, 0, half.y}, {half.x, 0, -half.y});
    for (const float end : {-1.0f, 1.0f}) {
        for (const float side : {-1.0f, 1.0f}) {
            site.post({end * 25.5f, 0, side * 3}, 2.3f, 0.07f, Color::white());
            site.post({end * 20, 0, side * 19}, 12, 0.16f, Color::grey(0.65f));
            site.plain(Color::grey(0.85f)).box({end * 20, 12, side * 19}, {2, 0.7f, 0.3f});
            // Set 0.4 towards the pitch from the mast, in front of the lamp housing, which is only
            // 0.3 deep.
            site.lamp({end * 20, 12, side * 18.6f}, 22, Color::hex(0xe8f0ff), 0);
        }
        site.plain(Color::white()).box({end * 25.5f, 2.3f, 0}, {0.12f, 0.12f, 6.1f});
    }
    // Each step of the stand is a block from 0.25 below the ground up to 0.5 * step + 0.25, so the
    // last one ends at 1.75. Together they cover z from -19.5 to -23.5, which the single obstacle
    // below matches.
    for (int step = 0; step < 4; ++step) {
        site.made(Prop::Concrete, step % 2 ? kOchre : Color::hex(0x3d9a5c))
            .box({0, 0.25f * step, -20.0f - step}, {26, 0.5f * (step + 1), 1});
    }
    site.obstacle({0, 0.9f, -21.5f}, {26, 1.8f, 4});
}

// The house lies around x = -8 and the barn around x = 11, with the silo beyond it at 21.
void Landmarks::farm(Site& site, const Landmark&) {
    const Block house{4 * kBay, 10, 10, -8};
    pitchedRoof(site, house,
                storey(site, house, 0, {Facade::ColonialDoors, Facade::ColonialWindows, 3.9f, 0}, Color::white()),
                0.95f, kClay, {});
    const Block barn{3 * kBay, 16, 6, 11};
    shedRoof(site, barn, storey(site, barn, 0, {Facade::ShedDoors, Facade::ShedWall, 4.5f}, Color::hex(0xc0704c)),
             Color::grey(0.8f));
    site.made(Prop::Sheeting).cylinder({21, -1, -4}, {21, 11, -4}, 2.6f, 2.6f, 10);
    // Same ends and radii as the drawn silo wall. The lid above is 0.2 wider than the wall and has
    // no stem.
    site.stem({21, -1, -4}, {21, 11, -4}, 2.6f, 2.6f);
    site.made(Prop::Sheeting).cylinder({21, 11, -4}, {21, 12.8f, -4}, 2.8f, 0.2f, 10);
    addShadeTree(site.moved(-21, -0.2f, 12), 12);
    for (const float x : {-13.0f, -3.0f}) addPalmTree(site.moved(x, -0.2f, 19), 13, 0.01f);
}

void Landmarks::stall(Site& site, const Landmark&) {
    constexpr std::uint32_t kFruit[] = {0xf2d230, 0x6aa83a, 0xf08a28, 0xf2d230, 0xd8402c};
    for (const float x : {-2.6f, 2.6f}) {
        // The posts end at 2.6, 0.2 above the rim of the thatch, so they reach into the roof.
        for (const float z : {0.5f, 3.8f}) site.post({x, 0, z}, 2.6f, 0.07f, Color::hex(0x6b4e34));
    }
    site.made(Prop::Thatch).cylinder({0, 2.4f, 2.1f}, {0, 4, 2.1f}, 4.2f, 0.1f, 8);
    site.stem({0, 2.4f, 2.1f}, {0, 4, 2.1f}, 4.2f, 0.1f);
    site.made(Prop::Planks, Color::hex(0xb98652)).box({0, 0.3f, 3.3f}, {5, 1.2f, 1});
    site.obstacle({0, 0.3f, 3.3f}, {5, 1.2f, 1});
    // One fruit per colour, at x = -2 to 2. The count must not exceed the length of `kFruit`.
    for (int i = 0; i < 5; ++i)
        site.plain(Color::hex(kFruit[i])).ellipsoid({i - 2.0f, 1, 3.3f}, {0.45f, 0.3f, 0.4f}, 6, 3);
    site.shadow({0, -0.1f, 2}, {9, 9}, 0.5f);
    site.lamp({0, 2.2f, 3}, 6, Color::hex(0xffd9a0), 0);
}

void Landmarks::factory(Site& site, const Landmark&) {
    // Only the warehouse uses the moved site. The chimney and the tanks below remain relative to
    // `site`.
    Site works = site.moved(-10, 0, 33);
    buildWarehouse(works, {14 * kBay, 50});
    const Vec3 chimney(18, 0, 2);
    // Each band starts with the radius at which the one below ends: band 0 narrows from 1.7 to
    // 1.58, where band 1 begins. Only bands 3 and 5 are red. The last one ends at 5 * 5.5 + 4.5 =
    // 32, the height at which the smoke is placed, so a change in the bands must be carried over
    // there.
    for (int band = 0; band < 6; ++band) {
        const Color color = band > 2 && band % 2 ? Color::hex(0xc8402c) : Color::white();
        site.made(Prop::Concrete, color)
            .cylinder(chimney + kUp * (band * 5.5f - 1), chimney + kUp * (band * 5.5f + 4.5f), 1.7f - band * 0.12f,
                      1.58f - band * 0.12f, 8);
    }
    // Covers only the chimney's lowest part, up to a height of 5.
    site.stem(chimney - kUp, chimney + kUp * 5.0f, 1.7f, 1.6f);
    site.scenery.addFixture("Smoke", site.spot.moved(chimney.x, 32, chimney.z), Fixtures::smoke);
    for (const float z : {14.0f, 25.0f}) {
        site.made(Prop::Sheeting).cylinder({26, -1, z}, {26, 9, z}, 4.5f, 4.5f, 12);
        site.obstacle({26, 2, z}, {8, 4, 8});
    }
}

} // namespace vantor

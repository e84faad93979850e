/*
 * Puts up the buildings that line the roads and chooses which kind goes where. `pickBuilding`
 * returns an entry of the table of kinds, whose function then builds on a site with the plot it is
 * given. The builders share one pattern: choose colours, cut a block out of the plot, stack
 * storeys, where the height that `storey` returns is the base of the next one or of the roof, and
 * then add walls, trees or awnings. Their variety comes from the site's random numbers, so a draw
 * that is added, dropped or moved changes what is drawn after it.
 */
#include "content/maps/scenery/Buildings.h"
#include "content/maps/scenery/Masonry.h"
#include "content/maps/scenery/Plants.h"

namespace vantor {
namespace {

using Atlas::Facade;
using namespace Masonry;

// Multiplied into the white walls of the facade sheet. White is listed twice, which gives it two
// of the twelve entries.
constexpr std::uint32_t kHousePaints[] = {0xffffff, 0xfff3d6, 0xffe09a, 0xffc9a3, 0xf5b7a8, 0xcfe8c0,
                                          0xbfe0ee, 0xe9e4da, 0xf7efb0, 0xdcc9e4, 0xffffff, 0xe8a878};
constexpr std::uint32_t kTowerPaints[] = {0xffffff, 0xf4ead8, 0xe6e9ee, 0xf2d9bf, 0xdbe6dc, 0xffffff, 0xe9cfc0};
constexpr std::uint32_t kRoofTiles[] = {0xe07a48, 0xd0683c, 0xe8935c, 0xb05c3c, 0x9a6048, 0xd87850, 0xa09a94};
constexpr std::uint32_t kShedPaints[] = {0xf0f0ec, 0xc5d6e6, 0xe6dcc0, 0xc9d8c4, 0xd8d8d8};
constexpr std::uint32_t kAwnings[] = {0xd8483c, 0x2f74b8, 0x2f9a5c, 0xf0b030, 0xf0ece0};

Color paint(Site& site) { return Color::hex(site.rng.pick(kHousePaints)); }

void tiledRoof(Site& site, const Block& block, float base, Color walls) {
    pitchedRoof(site, block, base, site.rng.chance(0.6f) ? 0.95f : 0, Color::hex(site.rng.pick(kRoofTiles)), walls);
}

void addWaterTank(Site& site, Vec3 foot) {
    site.plain(Color::hex(0x2d6cb5)).cylinder(foot, foot + kUp * 0.95f, 0.55f, 0.7f, 7);
}

/// Along the front of the plot and part of the way down one side.
void addGardenWall(Site& site, Vec2 plot, float setBack, Color color) {
    // The wall starts 0.3 m below the plot's level, so that uneven ground leaves no gap under it.
    constexpr float kHeight = 2.1f;
    const float half = plot.x / 2;
    wall(site, {half, 0}, {-half, 0}, -0.3f, kHeight, Facade::GardenWall, color, site.rng.range(0, Atlas::kBays));
    // The same run with its ends swapped, 0.15 m behind the first: the pair gives the wall one
    // face to the road and one to the yard.
    wall(site, {-half, -0.15f}, {half, -0.15f}, -0.3f, kHeight, Facade::Plaster, color, 0);
    wall(site, {-half, 0}, {-half, -setBack}, -0.3f, kHeight, Facade::Plaster, color, 0);
    wall(site, {half, -setBack}, {half, 0}, -0.3f, kHeight, Facade::Plaster, color, 0);
    // Boxes are given by their centre and full size: this one reaches from -0.2 to 2.2 m, just
    // over the top of the wall.
    site.obstacle({0, 1, -0.2f}, {plot.x, 2.4f, 0.3f});
    for (const float side : {-half, half}) site.obstacle({side, 1, -setBack / 2}, {0.3f, 2.4f, setBack});
}

void addYardTree(Site& site, Vec3 foot) {
    // A palm goes into the near and the far meshes, so that it shows at either distance, and into
    // the solids. A bush is a flat picture in the plain layer, with nothing solid.
    if (site.rng.chance(0.35f))
        addPalm(site.mesh(Layer::Plants, {}, Scenery::Reach::Near), site.rng, foot, site.rng.range(5.0f, 9.0f), 0.05f,
                &site.mesh(Layer::Plants, {}, Scenery::Reach::Far), &site.solid());
    else
        addFlatPlant(site.mesh(Layer::Plants), foot, Atlas::Plant::Bush, Vec2(3.4f, 3) * site.rng.range(0.8f, 1.2f),
                     0.7f, Color::white());
}

void buildHouse(Site& site, Vec2 plot) {
    const Color color = paint(site);
    const float setBack = site.rng.range(3.0f, 5.0f);
    // Takes the front yard and 2 m at the back out of the depth: with a set-back of 4, a plot of
    // 17 m leaves a house 11 m deep. The 0.8 m free on each side leave room for the sideways shift
    // of up to 0.6.
    const Block block{plot.x - 1.6f, plot.y - setBack - 2, -setBack, site.rng.range(-0.6f, 0.6f)};
    float top = storey(site, block, 0, {Facade::HouseFront, Facade::HouseWindows}, color);
    if (site.rng.chance(0.45f)) top = storey(site, block, top, {Facade::HouseWindows, Facade::HouseWindows}, color);
    if (site.rng.chance(0.85f)) {
        tiledRoof(site, block, top, color);
    } else {
        flatRoof(site, block, top, color);
        addWaterTank(site, block.centre(top + 0.6f));
    }
    // The side walls run 2 m past the front of the house, so that the yard is closed at its
    // corners.
    addGardenWall(site, plot, setBack + 2, site.rng.chance(0.6f) ? color : paint(site));
    // At 1.7 m from the road the tree is always in the yard, since the house stands back at least
    // 3.
    if (site.rng.chance(0.4f)) addYardTree(site, {site.rng.range(-0.3f, 0.3f) * plot.x, 0, -1.7f});
}

void buildColonial(Site& site, Vec2 plot) {
    const Color color = site.rng.chance(0.4f) ? Color::white() : paint(site);
    const Block block{plot.x, plot.y - 3};
    // A row has two colours of woodwork, four bays of each; a house keeps to one.
    const int firstBay = site.rng.range(0, 2) * Atlas::kBays / 2;
    // `firstBay` is 0 or 4, and both floors use it so that their woodwork matches. `kColonial`
    // allows four bays at most; a wider house would run on into the other colour.
    float top = storey(site, block, 0, {Facade::ColonialDoors, Facade::HouseWindows, 3.9f, firstBay}, color);
    if (site.rng.chance(0.55f))
        top = storey(site, block, top, {Facade::ColonialWindows, Facade::HouseWindows, 3.4f, firstBay}, color);
    pitchedRoof(site, block, top, 0.9f, Color::hex(site.rng.pick(kRoofTiles)), color);
    site.shadow({}, {plot.x + 2, 2.4f}, 0.3f);
}

void addAwning(Site& site, float width, float x) {
    // The site faces the road, so what a passer-by sees on the left has the larger x.
    const Vec3 left(x + width / 2, 2.85f, 0);
    const Vec3 right(x - width / 2, 2.85f, 0);
    const Vec3 out(0, -0.45f, 1.4f);
    const Color color = Color::hex(site.rng.pick(kAwnings));
    site.made(Atlas::Prop::Awning, color).quad(left + out, left, right, right + out);
    // The underside: the same cloth wound the other way and darker.
    site.made(Atlas::Prop::Awning, color * 0.6f).quad(right + out, right, left, left + out);
    // At the height of a windscreen, well before the wall: an upright face along its edge. The sloping cloth itself
    // would lift a bus that comes under it side on off its driven wheels.
    const Vec3 rise(0, -out.y, 0);
    // Upright from 2.4 to 2.85 m, 1.4 m out from the wall.
    site.solid().quad(left + out, left + out + rise, right + out + rise, right + out);
}

float addShopFloor(Site& site, const Block& block, Color color) {
    // `range` leaves out its upper bound, so this is one of `Shops1` to `Shops4`, which must stay
    // consecutive in the enum.
    const auto row = Facade(int(Facade::Shops1) + site.rng.range(0, 4));
    // Starts at an even bay, 0, 2, 4 or 6, since a shop's picture is two bays wide and would
    // otherwise be cut in half. For the same reason the kinds of shop have an even number of bays.
    const int firstBay = site.rng.range(0, Atlas::kBays / Atlas::kBaysPerShop) * Atlas::kBaysPerShop;
    // Goes from the middle of one shop to the next: with four bays x is -kBay and then +kBay, with
    // two bays just 0.
    for (float x = kBay - block.width / 2; x < block.width / 2; x += Atlas::kBaysPerShop * kBay) {
        if (site.rng.chance(0.35f)) addAwning(site, Atlas::kBaysPerShop * kBay - 0.5f, x);
    }
    site.shadow({}, {block.width + 2, 2.4f}, 0.3f);
    site.lamp({0, -5, 0.5f}, block.width * 0.6f, Color::hex(0xb8a888), 0);
    return storey(site, block, 0, {row, Facade::Plaster, 4.1f, firstBay}, color);
}

void buildShop(Site& site, Vec2 plot) {
    const Color color = paint(site);
    const Block block{plot.x, plot.y - 2};
    float top = addShopFloor(site, block, color);
    for (const float side : {-1.0f, 1.0f}) {
        // A blank side wall that shows over the neighbour is good for an advert.
        const Spot onWall = site.spot.moved(side * (plot.x / 2 + 0.05f), 0, -4);
        // A site of its own on the side wall, turned to face away from it, lets the board be
        // placed as on a front. It sits 5 cm off the wall so that the two do not coincide.
        if (site.rng.chance(0.3f))
            Site(site.scenery, side > 0 ? onWall.turnedRight() : onWall.turnedLeft())
                .board(Layer::Props, Atlas::advertArea(site.rng.range(0, Atlas::kAdverts)), {0, 2.5f, 0}, {5, 2.5f});
    }
    const Facade upstairs = site.rng.pick(std::array{Facade::HouseWindows, Facade::FlatWindows, Facade::Balconies});
    // Up to four floors above the shops on a dense map, otherwise up to two, or none.
    const int floors = site.rng.range(0, site.scenery.dense ? 5 : 3);
    for (int i = 0; i < floors; ++i) top = storey(site, block, top, {upstairs, Facade::HouseWindows}, color);
    if (floors == 1 && site.rng.chance(0.5f)) return tiledRoof(site, block, top, color);
    flatRoof(site, block, top, color);
    if (site.rng.chance(0.5f)) addWaterTank(site, {0, top + 0.6f, -3});
}

void buildTower(Site& site, Vec2 plot) {
    const Color color = Color::hex(site.rng.pick(kTowerPaints));
    const bool offices = site.rng.chance(0.2f);
    // Leaves one bay free on each side and, of the 25 m of depth, 6 in front and 3 behind.
    const Block block{plot.x - 2 * kBay, plot.y - 9, -6};
    float top = storey(site, block, 0, {Facade::StationHall, Facade::Plaster, 3.8f}, color);
    // Above the entrance hall come 4 to 18 floors on a dense map, 4 to 11 otherwise.
    const int floors = site.rng.range(4, site.scenery.dense ? 19 : 12);
    for (int i = 0; i < floors; ++i) {
        top = storey(site, block, top,
                     offices ? Storey{Facade::OfficeGlass, Facade::OfficeGlass}
                             : Storey{Facade::Balconies, Facade::FlatWindows},
                     color);
    }
    flatRoof(site, block, top, color);
    site.made(Atlas::Prop::Concrete, color).box(block.centre(top + 2), {5, 3, 5});
    // Piers in a second colour break up the front.
    const Color accent = Color::hex(site.rng.pick(kHousePaints)) * 0.8f;
    for (const float side : {-0.5f, 0.5f}) {
        // From the ground to 0.8 m above the roof line: the centre is at top / 2 + 0.4 and the
        // height is top + 0.8.
        site.plain(accent).box({side * block.width, top / 2 + 0.4f, block.front}, {1, top + 0.8f, 0.8f});
        // Solid only up to 3.5 m, however high the tower.
        site.obstacle({side * block.width, 1.5f, block.front}, {1, 4, 0.8f}); // They stand out from the wall.
    }
    addGardenWall(site, plot, 8, color);
    addYardTree(site, {plot.x * 0.3f, 0, -3});
    addYardTree(site, {-plot.x * 0.3f, 0, -3});
}

// Each entry gives the builder, the fewest and most bays, and the depth in metres. The builders
// subtract their yards from that depth, so a smaller one here makes the building shallower, not
// the yard. `pickBuilding` hands out references to these entries, which last as long as the
// program.
constexpr BuildingKind kHouse{buildHouse, 3, 4, 17};
constexpr BuildingKind kCottage{buildCottage, 4, 6, 16};
constexpr BuildingKind kColonial{buildColonial, 2, 4, 14};
constexpr BuildingKind kShop{buildShop, 2, 2, 15};
constexpr BuildingKind kWideShop{buildShop, 4, 4, 16};
constexpr BuildingKind kTower{buildTower, 6, 8, 25};
constexpr BuildingKind kWarehouse{buildWarehouse, 9, 14, 42};

} // namespace

void buildCottage(Site& site, Vec2 plot) {
    const Color color = paint(site);
    // Two or three bays wide, whatever the plot. At its furthest back it ends 7 + 6.4 = 13.4 m
    // from the road, within the 16 m of `kCottage`.
    const Block block{kBay * site.rng.range(2, 4), 6.4f, -site.rng.range(3.5f, 7.0f), site.rng.range(-1.0f, 1.0f)};
    // The walls are built within the argument, because the roof needs the height that `storey`
    // returns.
    tiledRoof(site, block, storey(site, block, 0, {Facade::HouseFront, Facade::HouseWindows}, color), color);
    site.shadow(block.centre(-0.2f), Vec2(block.width, block.depth) * 1.7f, 0.5f);
    // The yard tree takes one side of the plot and the banana the other.
    const float side = site.rng.chance(0.5f) ? 1 : -1;
    addYardTree(site, {side * (plot.x / 2 - 1), -0.2f, -2.5f});
    addFlatPlant(site.mesh(Layer::Plants), {-side * (plot.x / 2 - 1), -0.3f, -11}, Atlas::Plant::Banana, {4.4f, 4.4f},
                 0.5f, Color::white());
}

void buildWarehouse(Site& site, Vec2 plot) {
    const Color color = Color::hex(site.rng.pick(kShedPaints));
    const Block block{plot.x - 2 * kBay, plot.y - 14, -12};
    float top = storey(site, block, 0, {Facade::ShedDoors, Facade::ShedWall, 4.6f}, color);
    top = storey(site, block, top, {Facade::ShedWall, Facade::ShedWall}, color);
    shedRoof(site, block, top, site.rng.chance(0.3f) ? Color::hex(0x6f94bd) : Color::grey(0.9f));
    // Centred 6 m back and 12 m deep, it paves the yard exactly from the road to the front of the
    // shed.
    site.pave(Layer::Paving, {0, -0.1f, -6}, {plot.x, 12}, Color::grey(0.75f));
    site.board(Layer::Props, Atlas::advertArea(site.rng.range(0, Atlas::kAdverts)), {0, top - 0.4f, block.front + 0.4f},
               {6, 3});
    addGardenWall(site, plot, 12, Color::grey(0.85f));
}

const BuildingKind& pickBuilding(Roadside roadside, bool frontRow, Rng& rng) {
    const float draw = rng.value();
    // Rows behind have no shops or colonial houses: towers make up 40 % beside towers and 10 %
    // beside shops, and the rest are cottages in a village and houses elsewhere. Industry has
    // warehouses in every row.
    if (!frontRow && roadside != Roadside::Industry) {
        const float towers = roadside == Roadside::Towers ? 0.4f : roadside == Roadside::Shops ? 0.1f : 0;
        return draw < towers ? kTower : roadside == Roadside::Village ? kCottage : kHouse;
    }
    // One draw is held against rising limits, so a share is the difference between two of them:
    // beside `Shops`, 45 % shops, 40 % wide shops, 8 % colonial houses and 7 % towers.
    switch (roadside) {
    case Roadside::Village: return draw < 0.65f ? kCottage : draw < 0.92f ? kHouse : kShop;
    case Roadside::OldTown: return draw < 0.85f ? kColonial : kShop;
    case Roadside::Shops: return draw < 0.45f ? kShop : draw < 0.85f ? kWideShop : draw < 0.93f ? kColonial : kTower;
    case Roadside::Towers: return draw < 0.6f ? kTower : draw < 0.85f ? kWideShop : kHouse;
    case Roadside::Industry: return kWarehouse;
    default: return draw < 0.9f ? kHouse : kShop;
    }
}

} // namespace vantor

/*
 * Plants a tile in two passes: first along its ways, with verges, crops, palms and street trees,
 * then over its whole square, chunk by chunk, with wild trees that get sparser away from the
 * roads. Most plants are put only where the scenery reports free ground, so whatever reserves
 * ground has to run before this. All the draws come from the scenery's one random generator, so
 * adding, removing or reordering a draw changes the plants that follow it. Trees close to a road
 * get full crowns and trunks; distant ones are flat cards.
 */
#include "content/maps/ground/Ground.h"
#include "content/maps/scenery/Plants.h"
#include "content/maps/scenery/Roads.h"
#include "content/maps/scenery/Sweep.h"

namespace vantor {
namespace {

using Atlas::Plant;

Color leafTint(Rng& rng) {
    return lerp(Color::hex(0xc4dccb), Color::hex(0xffffd0), rng.value()) * rng.range(0.8f, 1.0f);
}

// Water counts only within 25, and there the ground must lie more than 0.6 above it: with the
// level at 2, a place at 2.5 is wet and one at 2.7 is dry. The first test also guards the pointer
// that the last one follows.
bool isDry(const Landscape::Place& place) {
    return !place.shore.water || place.shore.distance > 25 || place.height > place.shore.water->level + 0.6f;
}

/// A tree by the road is made in both its forms.
/// Deep in the woods, where the slopes and the undergrowth keep a bus out, a tree has no trunk for it to hit: a tile's
/// woods hold tens of thousands of trees.
constexpr float kTrunksWithin = 40;

void addWoodsTree(Scenery& scenery, Scenery::Chunk& chunk, Vec3 foot, Plant picture, Vec2 size, float clearance,
                  bool byRoad) {
    Rng& rng = scenery.rng;
    const Color tint = leafTint(rng);
    const float yaw = rng.range(0.0f, kPi);
    addFlatPlant(chunk.layers[size_t(byRoad ? Layer::FlatTrees : Layer::Woods)], foot, picture, size, yaw, tint);
    // Only flat trees get their stem here. One by the road gets it from addLeafyTree below, and
    // would otherwise have two.
    if (!byRoad && clearance < kTrunksWithin) {
        scenery.addStem(foot - kUp * 0.5f, foot + kUp * forkHeight(size.y), trunkRadius(size.y),
                        trunkRadius(size.y) * 0.7f);
    }
    if (!byRoad) return;
    // Takes the height, spread and tint of the flat form, so that the two forms of the tree match.
    addLeafyTree(chunk.layers[size_t(Layer::Trees)], rng, foot, size.y, size.x,
                 picture == Plant::TallTree ? Plant::DarkLeaves : Plant::Leaves, tint,
                 &scenery.solid(Scenery::Solid::Obstacles));
    ++chunk.trees;
    Site(scenery, {foot}).crownShadow(kUp * size.y * 0.65f, size.x * 1.1f, Plant::DarkLeaves);
}

void plantWild(Scenery& scenery, Scenery::Chunk& chunk, Vec3 foot, const Landscape::Place& place, float scale) {
    Rng& rng = scenery.rng;
    // Land with no road near it counts as forest.
    const Roadside roadside = place.road.found() ? place.road.roadside : Roadside::Forest;
    const float clearance = place.road.clearance;
    // The crops that plantCrop sets beside the road fill this strip.
    if (roadside == Roadside::Plantation && clearance < 55) return;
    // These skip the draw below, so each point that reaches here gets a tree, and it stays flat
    // however near the road is.
    if (roadside == Roadside::Eucalyptus && clearance < 60) {
        return addWoodsTree(scenery, chunk, foot, Plant::Eucalyptus, Vec2(11, 21) * rng.range(0.85f, 1.1f), clearance,
                            false);
    }
    // In full woods 0.025 + 0.95 = 97.5 % of the points get a tree, or 62.5 % where the land is
    // built up; on open land 2.5 % do.
    if (!rng.chance(0.025f + place.woods * (landOf(roadside).builtUp ? 0.6f : 0.95f))) return;
    if (clearance < 30 && foot.y < 100 && rng.chance(0.07f)) {
        return addPalm(scenery.mesh(Layer::Plants, foot, Scenery::Reach::Near), rng, foot, rng.range(9.0f, 14.0f),
                       0.08f, &scenery.mesh(Layer::Plants, foot, Scenery::Reach::Far),
                       &scenery.solid(Scenery::Solid::Obstacles));
    }
    // Gives 3.5 % purple, 2.5 % yellow, 44 % tall and 50 % round trees.
    const float draw = rng.value();
    const Plant picture = draw < 0.035f  ? Plant::PurpleTree
                          : draw < 0.06f ? Plant::YellowTree
                          : draw < 0.5f  ? Plant::TallTree
                                         : Plant::RoundTree;
    // Trees stay lower towards the road: at a clearance of 6 none is higher than 11.
    const float height = std::min(rng.range(9.0f, 16.0f) * scale, 5 + clearance);
    // The view from a road over a valley stays open.
    if (roadside == Roadside::Valley && foot.y + height > place.road.height + 1) return;
    const bool green = picture == Plant::TallTree || picture == Plant::RoundTree;
    addWoodsTree(scenery, chunk, foot, picture, {height * rng.range(0.95f, 1.2f), height}, clearance,
                 green && clearance < 14);
}

/// Trees thin out and grow with their distance from the roads, where they are only seen as a mass.
void plantChunk(Scenery& scenery, Vec2 corner) {
    constexpr float kWoodsReach = 520;
    const Vec2 middle = corner + Scenery::kChunkSize / 2;
    const float away = scenery.land.distanceToRoads(middle);
    if (away > kWoodsReach) return;
    const bool fine = isByTheRoads(scenery, middle);
    // The steps count along one side, so a chunk tries 256, 100 or 36 points.
    const int steps = fine ? 16 : away < 280 ? 10 : 6;
    const float step = Scenery::kChunkSize / steps;
    const Vec3 anchor = atHeight(middle, 0);
    Scenery::Chunk& chunk = fine ? scenery.chunkAt(anchor) : scenery.blockAt(anchor);
    for (int i = 0; i < steps * steps; ++i) {
        // One random point in each cell of a grid: this hides the rows, yet leaves no large holes
        // or clusters.
        const Vec2 point =
            corner + (Vec2(i % steps, i / steps) + Vec2(scenery.rng.value(), scenery.rng.value())) * step;
        const Landscape::Place place = scenery.land.at(point);
        if (place.sand || place.road.clearance < 5 || !isDry(place) || !scenery.isFree(atHeight(point, 0))) continue;
        if (fine && !place.road.found() && i % 3 == 0) continue;
        // Fewer trees have to cover the same ground, so they grow with the grid: a step of 28
        // doubles their height.
        const float scale = place.road.found() ? 1 : std::max(1.15f, step / 14);
        // The foot is sunk, as the level lower edge of a card would hang in the air on a slope.
        // Far trees can sink deeper, where nobody sees it.
        plantWild(scenery, chunk, atHeight(point, place.height - (place.road.clearance < 15 ? 0.2f : 1.2f)), place,
                  scale);
    }
}

/// The ground at an offset from the edge of a way, if a plant may grow there.
std::optional<Vec3> plantable(const Scenery& scenery, Spot edge, float offset) {
    const Vec3 point = edge.at(offset, 0, 0);
    if (!scenery.isFree(point)) return std::nullopt;
    const Landscape::Place place = scenery.land.at(planOf(point));
    // Refuses a point that has come too near another way, as in a bend or at a junction. An offset
    // of 2 needs a clearance of 1.5; from 4 on, 3.5 is enough.
    if (place.road.clearance < std::min(offset, 4.0f) - 0.5f || !isDry(place)) return std::nullopt;
    return atHeight(planOf(point), place.height);
}

void plantCrop(Scenery& scenery, Spot edge) {
    const bool bananas = edge.position.y < 100;
    // The rows draw apart with distance: 7, 11.2, 16, 21.7, 28.3, 36 and 45.
    for (float offset = 7; offset < 50; offset += 3 + offset / 6) {
        const auto foot = plantable(scenery, edge.moved(0, 0, scenery.rng.range(-1.0f, 1.0f)), offset);
        if (!foot) continue;
        const Vec2 size = (bananas ? Vec2(4.6f, 4.6f) : Vec2(5.5f, 3)) * scenery.rng.range(0.85f, 1.15f);
        addFlatPlant(scenery.mesh(Layer::Plants, *foot), *foot, bananas ? Plant::Banana : Plant::Cane, size,
                     scenery.rng.range(0.0f, kPi), leafTint(scenery.rng));
    }
}

void plantBush(Scenery& scenery, Spot edge, float beyond) {
    Rng& rng = scenery.rng;
    const float size = rng.range(2.2f, 4.4f) + beyond / 6;
    // The offset grows with the size, so a bush can't hang over the road. A size of 4 stands at
    // least 4.8 out, and its card reaches only 4 * 1.4 / 2 = 2.8 to either side.
    const auto foot =
        plantable(scenery, edge.moved(0, 0, rng.range(-2.0f, 2.0f)), size + beyond + rng.range(0.8f, 5.0f));
    if (!foot) return;
    const Plant picture = rng.chance(0.1f) && foot->y < 100 ? Plant::Banana
                          : rng.chance(0.3f)                ? Plant::DarkLeaves
                                                            : Plant::Bush;
    addFlatPlant(scenery.mesh(Layer::Plants, *foot), *foot - kUp * size * 0.15f, picture, {size * 1.4f, size},
                 rng.range(0.0f, kPi), leafTint(rng));
}

void plantVerge(Scenery& scenery, Spot edge, Roadside roadside) {
    Rng& rng = scenery.rng;
    for (const Layer layer : {Layer::Grass1, Layer::Grass2}) {
        const auto foot = plantable(scenery, edge.moved(0, 0, rng.range(-2.0f, 2.0f)), rng.range(1.6f, 6.0f));
        if (foot)
            addFlatPlant(scenery.mesh(layer, *foot), *foot, Plant::Grass, Vec2(1.7f, 0.85f) * rng.range(0.7f, 1.3f),
                         rng.range(0.0f, kPi), leafTint(rng));
    }
    // From 5 % on open land to 80 % in full woods.
    if (roadside != Roadside::Valley && rng.chance(0.05f + landOf(roadside).woods * 0.75f)) plantBush(scenery, edge, 0);
    // Undergrowth hides the floor of the woods.
    for (float beyond = 5; landOf(roadside).woods == 1 && beyond < 25; beyond += 8) plantBush(scenery, edge, beyond);
}

void plantBesideWay(Scenery& scenery, Way way, const Path& centre) {
    const RoadClass& section = scenery.network.section(way);
    Rng& rng = scenery.rng;
    alongPath(scenery, centre, 4, [&](Spot spot, float station) {
        const Roadside roadside = scenery.network.roadside(way, station);
        const Spot edge = spot.moved(section.outerEdge(), 0, 0);
        // No return here: a plantation's road without a pavement goes on to get its verge as well.
        if (roadside == Roadside::Plantation) plantCrop(scenery, edge);
        if (roadside == Roadside::Beach) {
            // The chance is drawn first, so most stops on a beach never look up the ground.
            const auto foot = rng.chance(0.26f) ? plantable(scenery, edge, rng.range(1.5f, 7.0f)) : std::nullopt;
            if (foot) addPalmTree({scenery, {*foot}}, rng.range(7.0f, 12.0f), rng.range(0.04f, 0.2f));
        } else if (section.pavement == 0 || roadside == Roadside::Village) {
            plantVerge(scenery, edge, roadside);
        } else if (roadside == Roadside::Park && rng.chance(0.2f)) {
            if (const auto foot = plantable(scenery, edge, rng.range(4.0f, 16.0f)))
                addShadeTree({scenery, {*foot}}, rng.range(7.0f, 11.0f));
        }
    });
}

void plantStreet(Scenery& scenery, Way way, const Path& centre) {
    const RoadClass& section = scenery.network.section(way);
    alongPath(scenery, centre, 19, [&](Spot spot, float station) {
        const Roadside roadside = scenery.network.roadside(way, station);
        const bool leafy = roadside == Roadside::Houses || roadside == Roadside::Towers || roadside == Roadside::Lawn;
        // Adds up to 0.8 on a leafy street in dense scenery, and to 0.14 on a bare one elsewhere.
        const float chance = (leafy ? 0.55f : 0.14f) + (scenery.dense ? 0.25f : 0);
        if (roadside == Roadside::Beach || isTaken(scenery.network, way, station, 22) || !scenery.rng.chance(chance))
            return;
        // Stands on the pavement, 0.75 behind the kerb, without asking for free ground; only
        // isTaken keeps it away from other things.
        addShadeTree({scenery, spot.moved(section.kerb() + 0.75f, kKerbHeight, 0)}, scenery.rng.range(6.0f, 8.0f));
    });
    // The median belongs to both directions of an avenue, so only the forward one plants it.
    if (section.kind != RoadKind::Avenue || way.backwards) return;
    // Two palms between each pair of the median's lamps.
    alongPath(scenery, centre, 36, [&](Spot, float station) {
        // Palms 22 apart around each stop leave 36 - 22 = 14 to the next pair.
        for (const float along : {-11.0f, 11.0f}) {
            addPalmTree({scenery, centre.at(station + along).moved(0, kKerbHeight, 0)}, scenery.rng.range(8.0f, 10.0f),
                        0.01f);
        }
    });
}

} // namespace

void addPlanting(Scenery& scenery) {
    for (Way way : scenery.ways) {
        const RoadClass& section = scenery.network.section(way);
        const Path centre = scenery.network.centre(way);
        if (section.kind != RoadKind::Railway) plantBesideWay(scenery, way, centre);
        if (section.pavement > 0 && !section.oneWay) plantStreet(scenery, way, centre);
    }
    const Vec2 low = planOf(scenery.tile.centre()) - kTileSize / 2;
    // Chunks start at the tile's low corner, so the tile's size must be a whole number of chunks
    // or the last row would reach over the edge.
    for (float z = 0; z < kTileSize; z += Scenery::kChunkSize) {
        for (float x = 0; x < kTileSize; x += Scenery::kChunkSize) plantChunk(scenery, low + Vec2(x, z));
    }
}

} // namespace vantor

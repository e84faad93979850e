/*
 * Checks the maps as they are planned and as they are built. The parameterised tests go through
 * each listed map: lanes must connect, routes must suit a coach, lanes must be clear, and parked
 * vehicles must stand outside what buses sweep. The others look at single maps for matching land
 * at seams, fences by the sea, plainer shapes for afar and the wording of errors. Lanes and
 * scenery come relative to their tile's centre, so tests either add that centre or build the tile
 * at the origin and stay in its frame.
 */
#include "content/maps/MapPlan.h"
#include "content/maps/TileFeatures.h"
#include "content/maps/network/Routes.h"
#include "content/maps/scenery/FinishedScenery.h"
#include "content/vehicles/RoadModels.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace vantor {
namespace {

// The id must be in the list, as the result of the search is used without a check.
const MapDescription& mapCalled(const std::string& id) {
    return *std::ranges::find(mapDescriptions(), id, &MapDescription::id);
}

// Names a place on the plan in whole metres for failure messages: x 12.4 and z -30.6 give "at (12,
// -31)".
std::string where(Vec3 point) { return fmt::format("at ({:.0f}, {:.0f})", point.x, point.z); }

class EveryMap : public EngineTest, public testing::WithParamInterface<const char*> {
protected:
    // Holds the plan for as long as the reference into it below is used.
    const MapPlanPtr plan = mapPlanOf(mapCalled(GetParam()));
    const RoadNetwork& network = plan->network;
};

// A lane without a successor in its own tile must end where some lane of the map starts. The
// neighbour may come later in the list, so all starts are gathered before any end is compared.
TEST_P(EveryMap, EveryLaneLeadsOnAlsoAcrossSeams) {
    std::vector<Vec3> starts;
    std::vector<Vec3> looseEnds;
    for (const TileCoord tile : network.tiles) {
        for (const Lane& lane : findTileFeatures(network, "", tile).lanes) {
            // Adding the centre turns the tile's coordinates into the map's, in which the two
            // sides of a seam can be compared.
            starts.push_back(lane.path.start().position + tile.centre());
            if (lane.next.empty()) looseEnds.push_back(lane.path.end().position + tile.centre());
        }
    }
    for (const Vec3& end : looseEnds) {
        ASSERT_TRUE(std::ranges::any_of(starts, [&](Vec3 start) { return distance(start, end) < 0.05f; }))
            << where(end);
    }
}

TEST_P(EveryMap, RoutesRunFromTheirStartToALastStopWithNoTurnOrHillTooHardForACoach) {
    for (const LineDescription& line : plan->description.lines) {
        // A line without a destination has no route to follow.
        if (line.to.empty()) continue;
        const Path route = routeOf(network, line);
        EXPECT_LT(distance(route.start().position, network.startOf(network.stationNamed(line.from)).position), 2)
            << line.name;
        EXPECT_TRUE(std::ranges::any_of(network.stops, [&](const Stop& stop) {
            return stop.kind == StopKind::Arrival &&
                   distance(network.at(stop.way, stop.station).position, route.end().position) < 10;
        })) << line.name;
        // Stretches of 10 m begin every 5 m, so they overlap and a bend across the end of one lies
        // within the next.
        for (float station = 0; station < route.length(); station += 5) {
            const Vec3 here = route.at(station).position;
            // 60 degrees in 10 m is a curve of about 9.5 m radius, and 1.2 m of height in 10 m a
            // slope of 12 percent.
            ASSERT_LT(std::abs(route.turnBetween(station, station + 10)), 60) << line.name << where(here);
            ASSERT_LT(std::abs(route.at(station + 10).position.y - here.y), 1.2f) << line.name << where(here);
        }
    }
}

/// Looks down on each side of every lane, and along it at the height of a bumper.
void expectClearLanes(const TileFeatures& features) {
    constexpr float kHalfBus = 1.35f;
    for (const Lane& lane : features.lanes) {
        for (float station = 1; station < lane.path.length() - 1; station += 7) {
            const Spot spot = lane.path.at(station);
            // The last step before a seam may belong to the neighbour.
            if (std::max(std::abs(spot.position.x), std::abs(spot.position.z)) > kTileSize / 2 - 10) continue;
            // Only the message uses the map's coordinates; the rays stay in the tile's.
            const std::string place = where(spot.position + features.tile.centre());
            for (const float side : {-kHalfBus, kHalfBus}) {
                // From 4.5 m above the lane to 1.5 m below it. The first thing met must be the
                // paving, so something hanging lower than 4.5 m over the lane fails the next
                // checks.
                const auto ground = Physics::raycast({spot.at(side, 4.5f, 0), -kUp}, 6);
                ASSERT_TRUE(ground) << "no road " << place;
                ASSERT_EQ(ground->collider->object().name(), "Paved") << place;
                ASSERT_NEAR(ground->point.y, spot.position.y, 0.08f) << place;
                // A straight line at bumper height to the same side of the lane 7 m on, where the
                // next sample takes over.
                const Vec3 from = spot.at(side, 0.6f, 0);
                const Vec3 to = lane.path.at(station + 7).at(side, 0.6f, 0);
                ASSERT_FALSE(Physics::raycast({from, normalized(to - from)}, distance(from, to)))
                    << "blocked " << place;
            }
        }
    }
}

TEST_P(EveryMap, LanesLieOnTheAsphaltWithNothingInThem) {
    for (const TileCoord tile : network.tiles) {
        Object& root = Object::create("Tile");
        buildWhole([&] { makeScenery(*plan, false, tile).place(root); });
        expectClearLanes(findTileFeatures(network, "", tile));
        // The next tile is built in the same place, so this one's colliders must be gone at once.
        root.destroyNow();
    }
}

/// A rectangle on the plan.
struct Footprint {
    Vec2 centre;
    Vec2 forward; ///< Of unit length.
    float halfLength = 0;
    float halfWidth = 0;

    // The size is across, then along: a bus of 2.6 by 13 m gets a half width of 1.3 and a half
    // length of 6.5.
    static Footprint of(const Spot& spot, Vec2 size) {
        return {planOf(spot.position), normalized(planOf(spot.forward)), size.y / 2, size.x / 2};
    }
    // Goes round the rectangle, starting from a front corner.
    std::array<Vec2, 4> corners() const {
        const Vec2 along = forward * halfLength;
        const Vec2 across = Vec2(forward.y, -forward.x) * halfWidth;
        return {centre + along + across, centre + along - across, centre - along - across, centre - along + across};
    }
};

/// How far apart two rectangles are along the axis that best separates them; negative where they overlap. It is never
/// more than the distance between them.
float separation(const Footprint& a, const Footprint& b) {
    // Separating axes: two rectangles are apart exactly if their shadows are apart on a side
    // direction of one of them. Each has two such directions, so four axes decide it.
    float best = -INFINITY;
    for (const Footprint* box : {&a, &b}) {
        for (const Vec2& axis : {box->forward, Vec2(box->forward.y, -box->forward.x)}) {
            // The shadow of a rectangle on the axis, from its least to its greatest corner. The
            // axes have unit length, which keeps the result in metres.
            const auto span = [&](const Footprint& of) {
                float least = INFINITY;
                float most = -INFINITY;
                for (const Vec2& corner : of.corners()) {
                    least = std::min(least, dot(corner, axis));
                    most = std::max(most, dot(corner, axis));
                }
                return std::pair(least, most);
            };
            const auto [aLeast, aMost] = span(a);
            const auto [bLeast, bMost] = span(b);
            // Shadows from 0 to 2 and from 5 to 6 give max(5 - 2, 0 - 6) = 3, and from 0 to 2 and
            // 1 to 6 give -1. Rectangles that are 3 and 4 m apart on two axes count as 4 m apart,
            // though their corners are 5 m from each other; the estimate errs on the strict side.
            best = std::max(best, std::max(bLeast - aMost, aLeast - bMost));
        }
    }
    return best;
}

/// What stands at the roadside, and how near to it anything that drives the map has come.
class Roadside {
public:
    // Enters the thing in the grid cell of each corner. Everything must be added before the first
    // sweep, as a sweep measures only what is there already.
    void add(Footprint footprint, std::string what) {
        const std::size_t index = things_.size();
        things_.push_back({footprint, std::move(what)});
        for (const Vec2& corner : footprint.corners()) {
            auto& cell = grid_[cellOf(corner)];
            // Indices are entered one thing at a time, so a look at the last entry is enough to
            // keep two corners in one cell from listing the thing twice.
            if (cell.empty() || cell.back() != index) cell.push_back(index);
        }
    }

    /// Drives a coach along the path with its front axle on it; its rear axle trails, as on a real bus.
    void sweep(const Path& path, const std::string& name) {
        constexpr float kWheelbase = 7.2f;
        constexpr float kFrontOverhang = 2.7f;
        constexpr float kRearOverhang = 4.1f;
        constexpr float kHalfWidth = 1.45f; ///< With its mirrors.
        constexpr float kStep = 0.25f;
        constexpr float kRunIn = 20;
        // Straight in along its first step.
        const Spot start{path.start().position, headingBetween(path.points()[0], path.points()[1])};
        // The front axle begins 20 m before the path and the rear one 27.2 m before it, both on
        // the same straight line, so the coach is already straight when it enters.
        Vec2 rear = planOf(start.at(0, 0, -kRunIn - kWheelbase));
        for (float station = -kRunIn; station < path.length(); station += kStep) {
            // Negative stations lie on the straight run-in, the others on the path itself.
            const Vec2 front = station < 0 ? planOf(start.at(0, 0, station)) : planOf(path.at(station).position);
            const Vec2 heading = normalized(front - rear);
            // The rear axle is drawn along the line towards the new place of the front one until
            // the wheelbase is right again. In steps of 25 cm this comes close to wheels that roll
            // without slipping, and it makes the rear cut the corner.
            rear = front - heading * kWheelbase;
            const float length = kRearOverhang + kWheelbase + kFrontOverhang;
            // The body is 4.1 + 7.2 + 2.7 = 14 m long, so its centre lies 7 - 4.1 = 2.9 m ahead of
            // the rear axle.
            const Footprint body{rear + heading * (length / 2 - kRearOverhang), heading, length / 2, kHalfWidth};
            const auto [x, y] = cellOf(body.centre);
            // No point of the body is more than about 7.2 m from its centre, while the nine cells
            // reach at least 20 m from it. What is left out is too far away to matter for a gap of
            // centimetres.
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    const auto cell = grid_.find({x + dx, y + dy});
                    if (cell == grid_.end()) continue;
                    for (const std::size_t index : cell->second) {
                        Thing& thing = things_[index];
                        const float gap = separation(body, thing.footprint);
                        // Keeps the smallest gap of all sweeps with the path that caused it; on a
                        // tie the earlier path stays.
                        if (gap < thing.gap) thing.gap = gap, thing.nearest = name;
                    }
                }
            }
        }
    }

    /// Each thing that some path came nearer to than `least`.
    std::vector<std::string> tooNear(float least) const {
        std::vector<std::string> found;
        for (const Thing& thing : things_) {
            if (thing.gap < least)
                found.push_back(fmt::format("{} {} is {:.2f} m from {}", thing.what,
                                            where(atHeight(thing.footprint.centre, 0)), thing.gap, thing.nearest));
        }
        return found;
    }

private:
    struct Thing {
        Footprint footprint;
        std::string what;
        // Stays infinite for a thing that no sweep came near, which tooNear then never reports.
        float gap = INFINITY;
        std::string nearest;
    };
    /// A body finds all that it may touch in the cells round its centre's.
    static constexpr float kCell = 20;

    static std::pair<int, int> cellOf(Vec2 point) {
        // Rounds down, not towards zero: x = -5 belongs to cell -1 and x = 5 to cell 0, where a
        // plain cast would put both into 0.
        return {int(std::floor(point.x / kCell)), int(std::floor(point.y / kCell))};
    }
    struct CellHash {
        std::size_t operator()(std::pair<int, int> cell) const {
            // Pairs that share a hash only cost time, as the map still compares the pairs
            // themselves.
            return std::hash<std::int64_t>()(std::int64_t(cell.first) << 32 ^ cell.second);
        }
    };

    std::vector<Thing> things_;
    // Holds indices into things_, which stay right when that vector grows and moves its elements.
    std::unordered_map<std::pair<int, int>, std::vector<std::size_t>, CellHash> grid_;
};

/// The largest of the cars that may stand at a spot, mirrors and all: across and along.
Vec2 largestParkedCar() {
    using enum bodywork::RoadStyle;
    Vec2 largest{};
    for (const auto style : {Hatchback, Saloon, Estate, PickUp, Van}) {
        const Bounds bounds = bodywork::roadModel(style, 0xffffff)->body->bounds();
        // Footprints are centred on the spot, but a body need not be: one that reaches from -0.9
        // to 1.1 m counts as 2.2 m wide. Width and length are maximised separately and may come
        // from different cars.
        largest =
            max(largest, Vec2(2 * std::max(-bounds.min.x, bounds.max.x), 2 * std::max(-bounds.min.z, bounds.max.z)));
    }
    return largest;
}

// Buses and traffic keep to their lanes; what stands at the roadside stays clear of the whole of a long bus, which
// swings its front out of a turn and cuts in with its rear, along every line and through every turn at a junction.
TEST_P(EveryMap, ParkedCarsAndBrokenDownBusesStandClearOfWhatBusesAndTrafficSweep) {
    constexpr float kLeastGap = 0.1f;
    constexpr Vec2 kBus{2.6f, 13};
    Roadside roadside;
    const Vec2 car = largestParkedCar();
    for (const TileCoord tile : network.tiles) {
        const TileFeatures features = findTileFeatures(network, "", tile);
        // Moves a spot from its tile's frame to the map's, in which every footprint and path here
        // is given.
        const auto global = [&](Spot spot) { return Spot{spot.position + tile.centre(), spot.forward}; };
        for (const Spot& spot : features.carParking) roadside.add(Footprint::of(global(spot), car), "the parked car");
        for (const Spot& spot : features.busParking) roadside.add(Footprint::of(global(spot), kBus), "the parked bus");
        // Through every turn, from the lane before it to the one after.
        std::vector<int> before(features.lanes.size(), -1);
        // Turns the links round, so that a turn can find the lane that leads into it. Where
        // several lead into one lane, the last of them counts.
        for (std::size_t i = 0; i < features.lanes.size(); ++i)
            for (const int next : features.lanes[i].next) before[next] = int(i);
        for (std::size_t i = 0; i < features.lanes.size(); ++i) {
            const Lane& lane = features.lanes[i];
            if (lane.turn == Turn::None) continue;
            std::vector<Vec3> points;
            // Leaves out a point within 1 cm of the one before, as where one piece ends and the
            // next begins. A step of no length would have no heading.
            const auto append = [&](const Lane& piece) {
                for (const Vec3& point : piece.path.points())
                    if (points.empty() || distance(points.back(), point + tile.centre()) > 0.01f)
                        points.push_back(point + tile.centre());
            };
            if (before[i] >= 0) append(features.lanes[before[i]]);
            append(lane);
            if (!lane.next.empty()) append(features.lanes[lane.next.front()]);
            // Only what is on this tile or on those handled before it has been added by now; the
            // routes further down are swept against everything.
            roadside.sweep(Path(points), "a turn at a junction " + where(lane.path.start().position + tile.centre()));
        }
    }
    for (const Landmark& landmark : network.landmarks) {
        if (landmark.description.kind != "broken bus") continue;
        const TileCoord tile = TileCoord::holding(atHeight(landmark.description.at, 0));
        Object& root = Object::create("Tile");
        // With the tile at its place on the map, the position read from the bus below is already
        // the map's.
        root.setPosition(tile.centre());
        buildWhole([&] { makeScenery(*plan, false, tile, SceneryParts::Solids).place(root); });
        // The footprint is taken from the object as built, so it follows wherever the scenery
        // really puts the bus down.
        const Ref<Object> bus = root.findDescendant("Breakdown");
        ASSERT_TRUE(bus) << where(atHeight(landmark.description.at, 0));
        roadside.add(Footprint::of({bus->position(), bus->forward()}, kBus), "the broken-down bus");
        root.destroyNow();
    }
    // Comes after the broken-down buses, so that the lines are measured against these as well.
    for (const LineDescription& line : plan->description.lines)
        if (!line.to.empty()) roadside.sweep(routeOf(network, line), "line " + line.name);
    const std::vector<std::string> tooNear = roadside.tooNear(kLeastGap);
    EXPECT_TRUE(tooNear.empty()) << tooNear.size() << " too near, such as " << (tooNear.empty() ? "" : tooNear.front());
}

using SceneryLooks = EngineTest;

/// What a far tile makes again when the camera nears: the same meshes, without the colliders and fixtures that it kept.
/// A tile that loads far off makes only those, and no meshes.
TEST_F(SceneryLooks, MatchTheWholeBuildsMeshesAndLeaveOutItsCollidersAndFixtures) {
    const MapPlanPtr plan = mapPlanOf(mapCalled("litoral"));
    struct Placed {
        std::vector<std::size_t> chunkVertices;
        int colliders = 0;
        int others = 0; ///< Holders and fixtures.
    };
    // Builds the tile with the given parts, counts what came of it and removes it again, so that
    // the builds do not mix.
    const auto place = [&](SceneryParts parts) {
        Object& root = Object::create("Tile");
        buildWhole([&] { makeScenery(*plan, false, {0, 0}, parts).place(root); });
        Placed placed;
        // Each part is counted once: as a chunk's mesh by its parent's name, else by its collider,
        // else as a holder or fixture if it draws nothing either.
        for (const Ref<Object>& part : root.descendants()) {
            if (part->parent() && part->parent()->name() == "Chunk")
                placed.chunkVertices.push_back(part->get<Renderer>()->mesh()->vertices.size());
            else if (part->get<Collider>())
                ++placed.colliders;
            else if (!part->get<Renderer>())
                ++placed.others;
        }
        root.destroyNow();
        return placed;
    };
    const Placed all = place(SceneryParts::All);
    const Placed looks = place(SceneryParts::Looks);
    EXPECT_FALSE(looks.chunkVertices.empty());
    // Meshes are compared by their numbers of vertices, in order, so both builds must also make
    // them in the same sequence.
    EXPECT_EQ(looks.chunkVertices, all.chunkVertices);
    EXPECT_GT(all.colliders, 0);
    EXPECT_EQ(looks.colliders, 0);
    EXPECT_LT(looks.others, all.others);

    // With 30 holders for chunks and 10 fixtures, the whole build would have 42 others, the looks
    // 32 and the solids 12: 32 + 12 = 42 + 2.
    const Placed solids = place(SceneryParts::Solids);
    EXPECT_TRUE(solids.chunkVertices.empty());
    EXPECT_EQ(solids.colliders, all.colliders);
    // Both have the tile and its scenery object; the looks add the chunks, the solids the fixtures.
    EXPECT_EQ(solids.others + looks.others, all.others + 2);
}

// Each value must be the id of a map description. A new map is covered by the tests above only
// once its id stands here.
INSTANTIATE_TEST_SUITE_P(, EveryMap,
                         testing::Values("litoral", "valverde", "polo-industrial", "longeee", "tests-for-mods",
                                         "empty-test", "rt28", "rt29", "rt30", "rt31", "rt32", "curvas-1", "curvas-2",
                                         "curvas-3"));

// Asks each tile for the height of the land along its four edges, so that a point on a seam is
// asked for from both sides.
TEST(Litoral, TheLandAgreesAcrossEverySeam) {
    const MapPlanPtr plan = mapPlanOf(mapCalled("litoral"));
    // The keys are exact floats: two tiles are compared at a point only if both arrive at the very
    // same coordinates.
    std::map<std::pair<float, float>, float> heights;
    for (const TileCoord tile : plan->network.tiles) {
        const Scenery scenery(*plan, false, tile);
        for (float along = -kTileSize / 2; along < kTileSize / 2; along += 25) {
            for (const Vec2& edge : {Vec2(along, kTileSize / 2), Vec2(kTileSize / 2, along),
                                     Vec2(along, -kTileSize / 2), Vec2(-kTileSize / 2, along)}) {
                const Vec2 point = planOf(tile.centre()) + edge;
                const float height = scenery.land.height(point);
                // The first tile to reach a point stores its height and is compared with itself; a
                // later one gets the stored height back and is held to it within 1 cm.
                ASSERT_NEAR(heights.try_emplace({point.x, point.y}, height).first->second, height, 0.01f)
                    << where(atHeight(point, 0));
            }
        }
    }
}

class LitoralTown : public EngineTest {
protected:
    const MapPlanPtr plan = mapPlanOf(mapCalled("litoral"));
};

// Wherever dry land gives onto water more than a metre deep, something stops a bus on the way, low on the bus's body.
TEST_F(LitoralTown, TheSeaIsFencedOffWhereItGetsTooDeepForAWheel) {
    constexpr float kStep = 25;
    const TileCoord tile = TileCoord::holding({0, 0, 6080}); // The beach by Caraguatatuba.
    Object& root = Object::create("Tile");
    root.setPosition(tile.centre());
    buildWhole([&] { makeScenery(*plan, false, tile).place(root); });
    // A second scenery, never placed, that only answers questions about the land; the rays meet
    // the one built above.
    const Scenery scenery(*plan, false, tile);
    int shores = 0;
    for (float x = -kTileSize / 2; x < kTileSize / 2; x += kStep) {
        for (float z = -kTileSize / 2; z < kTileSize / 2; z += kStep) {
            const Vec2 dry = planOf(tile.centre()) + Vec2(x, z);
            const Landscape::Place land = scenery.land.at(dry);
            // Goes on only from points near some water that lie at or above its level.
            if (!land.shore.water || land.height < land.shore.water->level) continue;
            for (const Vec2& way : {Vec2(kStep, 0), Vec2(0, kStep), Vec2(-kStep, 0), Vec2(0, -kStep)}) {
                const Landscape::Place sea = scenery.land.at(dry + way);
                // With the water at 0, a bed at -1.4 counts as too deep and one at -0.6 is passed
                // over.
                if (!sea.shore.water || sea.shore.water->level - sea.height < 1) continue;
                ++shores;
                // Level and 1 m above the dry point, as far as the deep one 25 m on. Any collider
                // in between will do, whether a fence, a wall or rising ground.
                const Vec3 from = atHeight(dry, land.height + 1);
                const auto hit = Physics::raycast({from, normalized(atHeight(way, 0))}, kStep);
                EXPECT_TRUE(hit) << where(from);
            }
        }
    }
    // Guards against a pass because no shore was found at all.
    EXPECT_GT(shores, 20);
    root.destroyNow();
}

// The palms of the seafront have plainer stand-ins that take over where they stop being drawn, each just as big.
TEST_F(LitoralTown, StandInsForAfarTakeOverWhereTheNearShapesStopInFewerTriangles) {
    Object& root = Object::create("Tile");
    buildWhole([&] { makeScenery(*plan, false, {-3, 1}).place(root); });
    int pairs = 0;
    for (const Ref<Object>& chunk : root.findChild(fmt::format("Scenery/{}", FinishedScenery::kChunks))->children()) {
        Ref<Renderer> near;
        Ref<Renderer> far;
        for (const Ref<Renderer>& renderer : chunk->getAllInChildren<Renderer>()) {
            if (renderer->object().name() == fmt::format("plants{}", FinishedScenery::kNear)) near = renderer;
            if (renderer->object().name() == fmt::format("plants{}", FinishedScenery::kFar)) far = renderer;
        }
        // A chunk has both shapes or neither; one alone would leave its plants missing at some
        // distance.
        ASSERT_EQ(bool(near), bool(far)) << where(chunk->position());
        if (!near) continue;
        ++pairs;
        // Equal limits leave neither a distance at which nothing is drawn nor one at which both
        // are.
        EXPECT_EQ(near->maxDistance, far->minDistance);
        EXPECT_LT(far->mesh()->triangleCount(), near->mesh()->triangleCount() * 0.65f);
        const Bounds nearBounds = near->worldBounds();
        const Bounds farBounds = far->worldBounds();
        // Adds up how far the two opposite corners of the boxes lie apart, so the change of shape
        // does not show as a jump in size.
        EXPECT_LT(distance(nearBounds.min, farBounds.min) + distance(nearBounds.max, farBounds.max), 0.5f)
            << where(chunk->position());
    }
    EXPECT_GT(pairs, 3);
    root.destroyNow();
}

TEST(RoadNetwork, SaysWhatIsWrongWithADescription) {
    // Spoils a copy of a good description, builds the network and the first line's route from it,
    // and gives back the text of the error. If nothing is thrown the text is empty, which fails
    // each check below.
    const auto complaint = [](const std::function<void(MapDescription&)>& spoil) -> std::string {
        MapDescription map = mapCalled("rt28");
        spoil(map);
        try {
            routeOf(buildRoadNetwork(map), map.lines[0]);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return {};
    };
    EXPECT_EQ(complaint([](auto& map) { map.stations[0].road = "Rua X"; }), "no road is called \"Rua X\"");
    EXPECT_EQ(complaint([](auto& map) { map.lines[0].to = "Lua"; }), "no station is called \"Lua\"");
    // Only part of the wording is fixed here, while the two checks above want the whole message
    // with the wrong name in it.
    EXPECT_NE(complaint([](auto& map) { map.districts[0].block = 25; }).find("too close"), std::string::npos);
}

} // namespace

} // namespace vantor

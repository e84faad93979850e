#pragma once

#include "content/maps/ground/Landscape.h"
#include "content/maps/scenery/SceneryMaterials.h"
#include "platform/geometry/MeshBuilder.h"
#include "platform/math/Random.h"

#include <array>
#include <functional>
#include <map>

namespace vantor {

class Object;
struct MapPlan;

/// The workbench on which the scenery of one tile is made, on the worker thread. Builders work in map coordinates;
/// what they add is merged by layer within square chunks, so that a view needs few draws and can still be culled.
class Scenery {
public:
    static constexpr float kChunkSize = 150;
    /// Shapes that have a plainer stand-in for afar are drawn this close to their chunk, and the stand-ins beyond.
    static constexpr float kNearReach = 120;

    /// Which of a chunk's meshes a shape goes into.
    enum class Reach { Always, Near, Far };
    using Layers = std::array<MeshBuilder, size_t(Layer::Count)>;
    struct Chunk {
        Layers layers;
        Layers nearLayers;
        Layers farLayers;
        int trees = 0;

        Layers& reaching(Reach reach) {
            return reach == Reach::Near ? nearLayers : reach == Reach::Far ? farLayers : layers;
        }
    };
    /// What the bus can touch.
    enum class Solid { Paved, Soil, Obstacles, Count };
    /// Something that needs an object of its own. It is made later, on the main thread.
    struct Fixture {
        std::string name;
        Spot spot;
        std::function<void(Object&)> build;
    };

    Scenery(const MapPlan& plan, bool dense, TileCoord tile);

    const MapDescription& description;
    const RoadNetwork& network;
    const TileCoord tile;
    const bool dense;
    const Landscape land;
    const std::vector<Way> ways; ///< Both directions of every road that touches the tile.
    Rng rng;

    std::map<int, Chunk> chunks;
    std::array<MeshBuilder, size_t(Solid::Count)> solids;
    std::vector<Fixture> fixtures;

    Chunk& chunkAt(Vec3 point);
    /// A chunk sixteen times the size, for what lies far from the roads.
    Chunk& blockAt(Vec3 point);
    /// The layer's builder for that place, with no transform, white, and showing its whole texture.
    MeshBuilder& mesh(Layer layer, Vec3 point, Reach reach = Reach::Always);
    /// The builder of what the bus can touch, with no transform.
    MeshBuilder& solid(Solid kind);
    /// `addSolidStem` among the obstacles, in map coordinates.
    void addStem(Vec3 from, Vec3 to, float radiusFrom, float radiusTo);
    void addFixture(std::string name, Spot spot, std::function<void(Object&)> build);
    /// Texture coordinates for a picture that lies on the ground and repeats every so many metres.
    Vec2 groundUv(Vec3 point, float metres) const { return planOf(point - tile.centre()) / metres; }

    /// Plots keep buildings and trees out of each other. A plot lies behind its front's middle: `size` is across, deep.
    bool isFree(Spot front, Vec2 size) const;
    bool isFree(Vec3 point) const;
    void reserve(Spot front, Vec2 size);

private:
    int plotCell(Vec3 point) const;

    std::vector<bool> reserved_;
};

/// A trunk, post, pillar or round wall for the collisions, with no ends, in the builder's space.
void addSolidStem(MeshBuilder& solid, Vec3 from, Vec3 to, float radiusFrom, float radiusTo);

} // namespace vantor

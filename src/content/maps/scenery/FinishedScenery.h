#pragma once

#include "content/maps/scenery/Scenery.h"
#include "platform/physics/Collider.h"

namespace vantor {

/// What of a tile's scenery to finish.
enum class SceneryParts {
    All,
    Looks,  ///< Only the meshes that `placeChunks` places: no colliders, no fixtures.
    Solids, ///< Only the colliders and fixtures, for a tile whose meshes are made once the camera nears.
};

/// A tile's scenery with all its slow work done, relative to the tile's root.
class FinishedScenery {
public:
    /// Takes the meshes out of the workbench. Any thread.
    explicit FinishedScenery(Scenery& scenery, SceneryParts parts = SceneryParts::All);

    /// The name of the child that holds all the merged meshes.
    static constexpr const char* kChunks = "Chunks";
    /// What the names of a chunk's meshes for close by and for afar end in.
    static constexpr const char* kNear = " near";
    static constexpr const char* kFar = " far";

    /// Makes the objects, under a new child that it gives. Main thread.
    Object& place(Object& root) const;
    /// Only the meshes, under an object that `place` gave before.
    void placeChunks(Object& land) const;

private:
    using Meshes = std::array<MeshPtr, size_t(Layer::Count)>;
    struct Chunk {
        Vec3 centre;
        Meshes meshes;
        Meshes nearMeshes; ///< Drawn only close by, and `farMeshes` in their place beyond.
        Meshes farMeshes;
        int trees = 0;
    };

    void finishChunks(Scenery& scenery);
    void finishLayers(Scenery::Layers& layers, Meshes& meshes, std::optional<Vec3>& origin, const std::string& mapId);
    void placeStandIns(Object& holder, const Meshes& meshes, Scenery::Reach reach) const;

    std::vector<Chunk> chunks_;
    std::array<MaterialPtr, size_t(Layer::Count)> materials_;
    std::array<CollisionMeshPtr, size_t(Scenery::Solid::Count)> solids_;
    std::vector<Scenery::Fixture> fixtures_;
    bool withLooks_ = true;
};

/// Ground, roads, buildings and plants.
FinishedScenery makeScenery(const MapPlan& plan, bool dense, TileCoord tile, SceneryParts parts = SceneryParts::All);
/// What the tile's detail scene adds.
FinishedScenery makeDetails(const MapPlan& plan, bool dense, TileCoord tile, SceneryParts parts = SceneryParts::All);

} // namespace vantor

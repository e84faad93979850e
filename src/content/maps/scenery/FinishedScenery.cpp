/*
 * Turns the scenery of a tile into finished meshes and places them in the scene. `makeScenery` and
 * `makeDetails` fill a temporary `Scenery`, and the constructor takes from it the meshes,
 * collision shapes and fixtures that `SceneryParts` asks for. `place` later creates the objects,
 * which is a separate step and leaves the finished data as it was. Positions are split on the way:
 * vertices are relative to their chunk, and chunks and solids to the middle of the tile.
 */
#include "content/maps/scenery/FinishedScenery.h"

#include "content/maps/ground/Ground.h"
#include "content/maps/scenery/Buildings.h"
#include "content/maps/scenery/Landmarks.h"
#include "content/maps/scenery/Plants.h"
#include "content/maps/scenery/Roads.h"
#include "content/maps/scenery/Stations.h"
#include "core/QENCONTROL.h"
#include "platform/render/Renderer.h"
#include "platform/render/Terrain.h"
#include "platform/render/Texture.h"
#include "world/lamps/StreetLamps.h"

namespace vantor {
namespace {

constexpr Surface kSoil{.friction = 0.6f, .grip = 0.7f, .groundType = 1};
constexpr Surface kWalls{.friction = 0.15f};

/// Dresses the scenery for the trip's weather, which is known only once the whole scene has been created.
class SceneryMood : public Component {
public:
    std::vector<Ref<Renderer>> sunShadows;

private:
    void onStart() override {
        setSceneryMood(QENCONTROL::EhNoite, QENCONTROL::TahChovendo);
        // The painted shadows show only while all three flags are off.
        const bool painted = !QENCONTROL::EhNoite && !QENCONTROL::TahChovendo && !QENCONTROL::usarSombras;
        for (const Ref<Renderer>& shadows : sunShadows) shadows->setEnabled(painted);
    }
};

// Returns null for an empty builder, which callers take to mean that there is nothing to place.
// The vertices are shifted within the builder itself, so each builder can be finished only once.
MeshPtr finishAt(MeshBuilder& builder, Vec3 origin) {
    if (builder.empty()) return nullptr;
    builder.edit(0, [&](Vertex& vertex) { vertex.position -= origin; });
    return builder.finish();
}

bool castsShadows(Layer layer) {
    return layer == Layer::Props || layer == Layer::Facades || layer == Layer::Roofs || layer == Layer::Plants;
}

/// One lamp component switches all the glows and pools of a chunk.
void addLampSwitch(Object& chunk, const Ref<Renderer>& glow, const Ref<Renderer>& pools) {
    auto& lamps = chunk.add<luzDaRua>();
    lamps.escalaAndroid = Vec3(1);
    // A chunk may have glows without pools or the reverse; the flags tell the component which of
    // the two references is set.
    lamps.temLuzFake1 = bool(glow);
    lamps.temLuzFake2 = bool(pools);
    if (glow) lamps.luzFake1 = glow->object();
    if (pools) lamps.luzFake2 = pools->object();
    for (const Ref<Object>& light : {lamps.luzFake1, lamps.luzFake2}) {
        if (light) light->setTag(QENCONTROL::strNightlights);
    }
}

} // namespace

// Called three times for a chunk with the same `origin`: the first layer that is not empty sets
// it, and all later ones must use it, because they hang from one object. A middle at (1204.6, 3.2,
// -87.4) becomes (1205, 3, -87).
void FinishedScenery::finishLayers(Scenery::Layers& layers, Meshes& meshes, std::optional<Vec3>& origin,
                                   const std::string& mapId) {
    for (size_t layer = 0; layer < layers.size(); ++layer) {
        MeshBuilder& builder = layers[layer];
        if (builder.empty()) continue;
        // Whole metres, so that the edges that chunks share round alike.
        if (!origin) origin = glm::round(builder.mesh().bounds().center());
        builder.mesh().changed();
        meshes[layer] = finishAt(builder, *origin);
        // Materials are made on first use and shared by all chunks, so they are looked up by layer
        // alone.
        if (!materials_[layer]) {
            materials_[layer] = sceneryMaterial(Layer(layer), mapId);
            if (const TexturePtr& texture = materials_[layer]->texture) texture->prefetch();
        }
        if (isOpaque(materials_[layer]->shader)) meshes[layer]->divideIntoClusters();
    }
}

FinishedScenery::FinishedScenery(Scenery& scenery, SceneryParts parts) : withLooks_(parts != SceneryParts::Solids) {
    // Moved, not copied: the `Scenery` is used up by this constructor.
    if (parts != SceneryParts::Looks) fixtures_ = std::move(scenery.fixtures);
    if (withLooks_)
        finishChunks(scenery);
    else
        scenery.chunks.clear(); // Before the colliders are made, which adds to the peak.
    // The colliders and fixtures stay while the looks come and go.
    if (parts == SceneryParts::Looks) return;
    // Each kind's drawing mesh lives only for its turn of the loop; what stays is the collision
    // mesh, or null where the kind has no shapes.
    for (size_t kind = 0; kind < solids_.size(); ++kind) {
        if (const MeshPtr mesh = finishAt(scenery.solids[kind], scenery.tile.centre()))
            solids_[kind] = makeCollisionMesh(*mesh);
    }
}

void FinishedScenery::finishChunks(Scenery& scenery) {
    for (auto& [key, source] : scenery.chunks) {
        Chunk& chunk = chunks_.emplace_back(Chunk{.trees = source.trees});
        std::optional<Vec3> origin;
        finishLayers(source.layers, chunk.meshes, origin, scenery.description.id);
        finishLayers(source.nearLayers, chunk.nearMeshes, origin, scenery.description.id);
        finishLayers(source.farLayers, chunk.farMeshes, origin, scenery.description.id);
        // In tile (1, 0), whose middle is at x = 3000, an origin of 3205 gives 205. The root that
        // `place` is given must therefore stand in the middle of the tile.
        chunk.centre = origin.value_or(Vec3()) - scenery.tile.centre();
    }
}

// Near and far versions change over at the same distance, `kNearReach`: one has it as its maximum,
// the other as its minimum, so that they take turns without a gap.
void FinishedScenery::placeStandIns(Object& holder, const Meshes& meshes, Scenery::Reach reach) const {
    for (size_t layer = 0; layer < meshes.size(); ++layer) {
        if (!meshes[layer]) continue;
        const bool near = reach == Scenery::Reach::Near;
        Renderer& renderer =
            addModel(holder, materials_[layer]->name + (near ? kNear : kFar), meshes[layer], materials_[layer]);
        renderer.castShadows = castsShadows(Layer(layer));
        (near ? renderer.maxDistance : renderer.minDistance) = Scenery::kNearReach;
    }
}

void FinishedScenery::placeChunks(Object& land) const {
    Terrain& terrain = *land.get<Terrain>();
    // The list is rebuilt from nothing below.
    terrain.chunks.clear();
    auto& mood = land.addChild(kChunks).add<SceneryMood>();
    for (const Chunk& chunk : chunks_) {
        Object& holder = mood.object().addChild("Chunk", chunk.centre);
        // Layers that the chunk lacks stay null here, and `drawn` passes that on, so its users
        // must test for it or accept null.
        std::array<Ref<Renderer>, size_t(Layer::Count)> renderers;
        for (size_t layer = 0; layer < renderers.size(); ++layer) {
            if (!chunk.meshes[layer]) continue;
            renderers[layer] = addModel(holder, materials_[layer]->name, chunk.meshes[layer], materials_[layer]);
            renderers[layer]->castShadows = castsShadows(Layer(layer));
        }
        placeStandIns(holder, chunk.nearMeshes, Scenery::Reach::Near);
        placeStandIns(holder, chunk.farMeshes, Scenery::Reach::Far);
        const auto drawn = [&](Layer layer) { return renderers[size_t(layer)]; };
        // Filled by position, so the order has to match the fields of the terrain's chunk.
        terrain.chunks.push_back({drawn(Layer::Ground),
                                  drawn(Layer::CoarseGround),
                                  drawn(Layer::Trees),
                                  drawn(Layer::FlatTrees),
                                  chunk.trees,
                                  {drawn(Layer::Grass1), drawn(Layer::Grass2)}});
        // Woods get an entry of their own with nothing but billboards, apart from the chunk's
        // single trees.
        if (drawn(Layer::Woods)) terrain.chunks.push_back({.treeBillboards = drawn(Layer::Woods)});
        if (drawn(Layer::SunShadows)) mood.sunShadows.push_back(drawn(Layer::SunShadows));
        if (drawn(Layer::LampGlow) || drawn(Layer::LampPools))
            addLampSwitch(holder, drawn(Layer::LampGlow), drawn(Layer::LampPools));
    }
    // Comes after the loop, so that the list is complete when the options are set again.
    terrain.setOptions(terrain.options());
}

Object& FinishedScenery::place(Object& root) const {
    Object& land = root.addChild("Scenery");
    land.add<Terrain>();
    if (withLooks_) placeChunks(land);
    // Indexed by the same kind as `solids_`, so the order must follow that of the solids in
    // `Scenery`.
    constexpr std::pair<const char*, Surface> kSolids[] = {{"Paved", {}}, {"Soil", kSoil}, {"Obstacles", kWalls}};
    for (size_t kind = 0; kind < solids_.size(); ++kind) {
        if (solids_[kind])
            addMeshCollider(land.addChild(kSolids[kind].first), solids_[kind]).setSurface(kSolids[kind].second);
    }
    // With `SceneryParts::Looks` there are neither solids nor fixtures, and `place` adds only what
    // is drawn.
    for (const Scenery::Fixture& fixture : fixtures_) {
        fixture.build(land.addChild(fixture.name, fixture.spot.position, {0, fixture.spot.yawDegrees(), 0}));
    }
    return land;
}

FinishedScenery makeScenery(const MapPlan& plan, bool dense, TileCoord tile, SceneryParts parts) {
    Scenery scenery(plan, dense, tile);
    addGround(scenery);
    addWaters(scenery);
    addRoadSurfaces(scenery);
    addRoadMarkings(scenery);
    addRoadFurniture(scenery);
    // In the order in which they claim their ground.
    addStations(scenery);
    addLandmarks(scenery);
    addBuildings(scenery);
    addPlanting(scenery);
    return FinishedScenery(scenery, parts);
}

FinishedScenery makeDetails(const MapPlan& plan, bool dense, TileCoord tile, SceneryParts parts) {
    // Starts from a fresh `Scenery`, so the plots reserved in `makeScenery` are not marked in this
    // one.
    Scenery scenery(plan, dense, tile);
    addRoadsideDetails(scenery);
    return FinishedScenery(scenery, parts);
}

} // namespace vantor

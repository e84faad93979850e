#pragma once

#include "platform/render/Renderer.h"

namespace vantor {

struct TerrainOptions {
    float pixelError = 5;         ///< Higher brings the coarse ground nearer.
    float baseMapDistance = 1000; ///< Beyond it the ground is always the coarse one.
    float detailDistance = 80;    ///< Of grass.
    float detailDensity = 1;      ///< 0..1.
    float treeDistance = 2000;
    float billboardStart = 50; ///< Trees beyond it are flat pictures.
    float fadeLength = 5;      ///< The stretch in which both forms of a tree are drawn.
    int maxMeshTrees = 50;     ///< The nearest ones; the rest are flat at any distance.
    bool drawGround = true;
    bool drawFoliage = true;
    bool castShadows = true;
};

/// Applies the drawing options to the ground, tree and grass renderers that a map builder hands it.
class Terrain : public Component {
public:
    /// One patch of land. Any link may be empty.
    struct Chunk {
        Ref<Renderer> ground;
        Ref<Renderer> coarseGround;
        Ref<Renderer> trees;
        Ref<Renderer> treeBillboards;
        int treeCount = 0;
        std::vector<Ref<Renderer>> grass; ///< Interleaved shares: the density picks how many are drawn.
    };
    std::vector<Chunk> chunks;

    const TerrainOptions& options() const { return options_; }
    void setOptions(const TerrainOptions& options);

private:
    void onEnable() override;
    void apply();
    float meshTreeDistance() const;

    TerrainOptions options_;
};

} // namespace vantor

#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

#include <string>

namespace vantor {

class QENTile;

/// The bookkeeping of one tile or detail load, held by the routine that does it. However that routine ends, the load
/// count is given back, and a tile that was not kept is unlisted and unloaded, so streaming can never jam.
class TileLoad {
public:
    /// Lists the name at once, which stops other attempts at the same tile.
    explicit TileLoad(std::string tileName);
    ~TileLoad();
    TileLoad(const TileLoad&) = delete;
    TileLoad& operator=(const TileLoad&) = delete;

    /// Raises the load count and loads the scene.
    Routine run();
    /// After `run`: the scene's root, or nothing when there is no such scene or it has no proper root.
    Ref<QENTile> tile() const;
    /// Marks the tile as being in its place.
    void keep();
    /// Moves the tile into its place, keeps it and reports that.
    void placeAt(Vec3 position);

private:
    std::string name_;
    std::string scene_;
    bool counted_ = false;
    bool kept_ = false;
};

} // namespace vantor

#pragma once

#include "content/maps/scenery/FinishedScenery.h"

#include <future>

namespace vantor {

/// Tiles are loaded kilometres ahead and may stay long after, but their meshes are most of the game's memory. This
/// lets them go while the tile is far out of sight, and has them made again as the camera nears. The colliders stay.
class SceneryKeeper : public Component {
public:
    std::function<FinishedScenery()> remake; ///< Runs on another thread.

    /// Whether the scenery of that tile, were it placed now, would be let go at once: a tile that loads far ahead
    /// need not make its meshes only to drop them. Main thread.
    static bool wouldSleep(TileCoord tile);

private:
    void onFrame() override;
    /// How far beyond the view distance from `eye` the tile lies; below 0 within it.
    float gapTo(Vec3 eye) const;
    bool made() const;

    std::future<FinishedScenery> coming_;
    float askedAt_ = 0;
};

} // namespace vantor

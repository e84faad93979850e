#pragma once

#include <string_view>

namespace vantor {

/// What lines one side of a road.
enum class Roadside {
    Lawn,
    Park,
    Beach,
    Houses,
    Village,
    OldTown,
    Shops,
    Towers,
    Industry,
    Pasture,
    Plantation,
    Eucalyptus,
    Forest,
    Mountain,
    Valley
};

/// How a kind of roadside shapes the land behind it.
struct RoadsideLand {
    Roadside kind;
    std::string_view name;
    float levelWidth; ///< Metres beside the road that stay at the road's height.
    float rise;       ///< Height of the land further off, over the road.
    float hills;      ///< Amplitude of the hills on top of that.
    float woods;      ///< Share of the land under trees, 0..1.
    bool builtUp;
};

const RoadsideLand& landOf(Roadside kind);
/// Null for an unknown name.
const RoadsideLand* findRoadside(std::string_view name);

} // namespace vantor

/*
 * Holds the fixed table of how each kind of roadside shapes the land, and finds its rows by kind
 * or by name.
 */
#include "content/maps/description/Roadside.h"

namespace vantor {
namespace {

// clang-format off
constexpr RoadsideLand kLands[] = {
    // kind                name          level rise hills woods  built up
    {Roadside::Lawn,       "lawn",       20,   0,   2,    0.10f, false},
    {Roadside::Park,       "park",       20,   0,   3,    0.40f, false},
    {Roadside::Beach,      "beach",      6,    0,   0,    0.00f, false},
    {Roadside::Houses,     "houses",     24,   1,   4,    0.35f, true},
    {Roadside::Village,    "village",    20,   6,   10,   0.55f, true},
    {Roadside::OldTown,    "old town",   24,   1,   3,    0.35f, true},
    {Roadside::Shops,      "shops",      24,   0,   2,    0.25f, true},
    {Roadside::Towers,     "towers",     30,   0,   2,    0.25f, true},
    {Roadside::Industry,   "industry",   45,   0,   2,    0.15f, true},
    {Roadside::Pasture,    "pasture",    6,    3,   22,   0.20f, false},
    {Roadside::Plantation, "plantation", 8,    1,   7,    0.10f, false},
    {Roadside::Eucalyptus, "eucalyptus", 6,    4,   12,   0.15f, false},
    {Roadside::Forest,     "forest",     5,    9,   20,   1.00f, false},
    {Roadside::Mountain,   "mountain",   4,    42,  24,   1.00f, false},
    {Roadside::Valley,     "valley",     4,    -34, 10,   0.80f, false},
};
// clang-format on

} // namespace

// Takes the kind as the row number, unchecked: Beach is 2 and must be the third row. Inserting a
// kind in the enum without a row at the same place would give the later ones the wrong land.
const RoadsideLand& landOf(Roadside kind) { return kLands[static_cast<int>(kind)]; }

// Matches the whole name, so the old town needs its space: "old town". The result points into the
// constant table, and the caller has nothing to free.
const RoadsideLand* findRoadside(std::string_view name) {
    for (const RoadsideLand& candidate : kLands) {
        if (candidate.name == name) return &candidate;
    }
    return nullptr;
}

} // namespace vantor

/*
 * Holds the fixed table of road cross-sections and finds its rows by kind or by name.
 */
#include "content/maps/description/RoadClass.h"

namespace vantor {
namespace {

// clang-format off
constexpr RoadClass kClasses[] = {
    // kind              name        lanes one-way width median shoulder pavement km/h
    {RoadKind::Street,   "street",   1,    false,  3.5f, 0.0f,  2.3f,    3.4f,    45},
    {RoadKind::Highway,  "highway",  1,    false,  3.6f, 0.0f,  2.0f,    0.0f,    70},
    {RoadKind::Avenue,   "avenue",   2,    false,  3.4f, 3.0f,  2.3f,    3.6f,    55},
    {RoadKind::Corridor, "corridor", 3,    false,  3.4f, 4.0f,  1.0f,    3.6f,    50},
    {RoadKind::Motorway, "motorway", 2,    false,  3.6f, 3.0f,  2.6f,    0.0f,    100},
    {RoadKind::Toll,     "toll",     2,    false,  5.6f, 3.0f,  1.0f,    0.0f,    30},
    {RoadKind::Platform, "platform", 1,    true,   4.4f, 0.0f,  3.0f,    5.0f,    20},
    {RoadKind::Railway,  "railway",  1,    false,  4.4f, 0.0f,  0.0f,    0.0f,    70},
};
// clang-format on

} // namespace

// The kind is used directly as the row number, without a check, so the rows must stay in the order
// of RoadKind; a new kind needs its row at the same place.
const RoadClass& roadClass(RoadKind kind) { return kClasses[static_cast<int>(kind)]; }

// Needs the exact lower-case name. The pointer leads into the constant table and stays valid
// throughout.
const RoadClass* findRoadClass(std::string_view name) {
    for (const RoadClass& candidate : kClasses) {
        if (candidate.name == name) return &candidate;
    }
    return nullptr;
}

} // namespace vantor

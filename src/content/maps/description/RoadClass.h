#pragma once

#include <string_view>

namespace vantor {

enum class RoadKind { Street, Highway, Avenue, Corridor, Motorway, Toll, Platform, Railway };

/// The cross-section of a kind of road. Offsets run from the centre line to the right; lane 0 is the one by the kerb.
struct RoadClass {
    RoadKind kind;
    std::string_view name;
    int lanes; ///< In each direction.
    bool oneWay;
    float laneWidth;
    float median;   ///< Whole width of the central reservation; 0 for a painted centre line.
    float shoulder; ///< Between the outer lane and the kerb: parking, bus bays, hard shoulder.
    float pavement; ///< 0 on country roads, which have a verge.
    float speedKmh;

    /// From the centre line to the outer edge of the outer lane.
    float lanesEdge() const { return oneWay ? lanes * laneWidth / 2 : median / 2 + lanes * laneWidth; }
    float kerb() const { return lanesEdge() + shoulder; }
    float outerEdge() const { return kerb() + pavement; }
    float laneOffset(int lane) const { return lanesEdge() - (lane + 0.5f) * laneWidth; }
};

constexpr float kKerbHeight = 0.14f;

const RoadClass& roadClass(RoadKind kind);
/// Null for an unknown name.
const RoadClass* findRoadClass(std::string_view name);

} // namespace vantor

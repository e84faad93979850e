#pragma once

#include "content/maps/network/RoadNetwork.h"

namespace vantor {

/// A whole road as it is drawn, before junctions cut it into pieces.
struct Alignment {
    struct Style {
        Stretch stretch;
        RoadKind kind;
    };

    std::string name;
    Path centre;
    std::vector<Style> styles; ///< By station.
    bool main = false;
    int station = -1;

    const Style& styleAt(float at) const;
    bool isRailway() const { return styles.front().kind == RoadKind::Railway; }
};

/// The description's own roads, the streets of its districts and the loops of its stations.
std::vector<Alignment> drawAlignments(const MapDescription& description);

} // namespace vantor

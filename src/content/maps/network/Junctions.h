#pragma once

#include "content/maps/network/Alignments.h"

namespace vantor {

/// Fills a network's roads and junctions: cuts the alignments wherever they meet, end or change their class.
void cutAtJunctions(const std::vector<Alignment>& alignments, RoadNetwork& network);

} // namespace vantor

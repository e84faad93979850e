#pragma once

#include <functional>
#include <string>

namespace vantor {

class Object;

/// The map "Tests for mods" has a paved yard, divided into plots, for whatever no other scene shows.
inline constexpr float kExhibitPlotSize = 24;
inline constexpr float kExhibitYardSize = 6 * kExhibitPlotSize;

/// Gives something a plot. `build` gets an object on the ground in the middle of it, facing the road.
/// Call it while content is being registered; a second exhibit of the same name replaces the first.
void addExhibit(std::string name, std::function<void(Object& plot)> build);

void placeExhibits(Object& yard);

} // namespace vantor

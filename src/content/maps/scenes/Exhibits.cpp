/*
 * Collects named builders while content is registered, and later gives each a plot with a name
 * plate in the yard. Both halves meet in one shared list, so an exhibit added after the yard is
 * placed does not appear in it.
 */
#include "content/maps/scenes/Exhibits.h"

#include "platform/files/Text.h"
#include "platform/scene/Object.h"
#include "platform/scene/Resources.h"
#include "platform/ui/dotmatrix/DotMatrix.h"

#include <map>

namespace vantor {
namespace {

using Exhibits = std::map<std::string, std::function<void(Object&)>>;

/// Kept among the resources, so that it goes with the templates that its builders load instead of outliving them.
Exhibits& exhibits() {
    constexpr const char* kKey = "exhibits";
    if (const auto list = Resources::load<Exhibits>(kKey)) return *list;
    const auto list = std::make_shared<Exhibits>();
    // The loader holds the list, which keeps the returned reference valid after the local pointer
    // is gone.
    Resources::add<Exhibits>(kKey, [list] { return list; });
    return *list;
}

void addNamePlate(Object& plot, const std::string& name) {
    constexpr float kLetterWidth = 0.4f;
    Object& plate = plot.addChild("NamePlate", {0, 0.5f, kExhibitPlotSize / 2 - 1}, {0, 180, 0});
    auto& display = plate.add<DotMatrix>([&](DotMatrix& made) {
        made.letters = int(name.size());
        made.size = {kLetterWidth * made.letters, 0.6f};
    });
    display.queueText(toUpper(name));
}

} // namespace

void addExhibit(std::string name, std::function<void(Object& plot)> build) {
    exhibits()[std::move(name)] = std::move(build);
}

void placeExhibits(Object& yard) {
    constexpr int kPlotsARow = int(kExhibitYardSize / kExhibitPlotSize);
    // The first plot's middle is at (60, 60). Index 7 is column 1 of row 1, at (36, 36). Six rows
    // of six fill the yard; a 37th plot would lie outside.
    constexpr float kFirst = (kExhibitYardSize - kExhibitPlotSize) / 2;
    int index = 0;
    // The map is sorted by name, so a new exhibit moves those that sort after it.
    for (const auto& [name, build] : exhibits()) {
        Object& plot = yard.addChild(name, Vec3(kFirst, 0, kFirst) -
                                               Vec3(index % kPlotsARow, 0, index / kPlotsARow) * kExhibitPlotSize);
        addNamePlate(plot, name);
        build(plot);
        ++index;
    }
}

} // namespace vantor

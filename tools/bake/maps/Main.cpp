/*
 * Bakes a sheet of signs and the preview pictures for each map, several maps at a time. A map that
 * fails is logged and the others still run; the exit code then reports the failure.
 */
#include "bake/common/Bake.h"
#include "bake/common/Painter.h"
#include "bake/maps/Previews.h"
#include "content/maps/scenery/Atlas.h"
#include "platform/files/Log.h"
#include "platform/files/Text.h"

#include <atomic>

namespace vantor::bake {
namespace {

/// Stations are blue and directions green; "|" starts a second line.
void bakeSigns(const MapDescription& map) {
    const Atlas::Grid& grid = Atlas::kSigns;
    const std::vector<std::string> texts = map.signTexts();
    if (int(texts.size()) > grid.columns * grid.rows) throw std::runtime_error("it has too many different signs");
    Painter sheet(grid.columns * grid.cellWidth, grid.rows * grid.cellHeight, Color::grey());
    // A text's index is also its cell, so the order of `signTexts` fixes where each sign lies. The
    // first `stations.size()` texts get the blue board.
    for (int cell = 0; cell < int(texts.size()); ++cell) {
        const Color board = Color::hex(cell < int(map.stations.size()) ? 0x184c90 : 0x14683c);
        for (const auto& [inset, color] :
             {std::pair(0.0f, board), std::pair(4.0f, Color::grey(0.9f)), std::pair(7.0f, board)}) {
            sheet.setColor(color);
            sheet.rect(grid.pixelsOf(cell) + inset, grid.cellSize() - 2 * inset, inset > 0 ? 12 - inset : 0);
        }
        const std::vector<std::string> lines = split(texts[cell], '|');
        sheet.setColor(Color::grey(0.92f));
        for (size_t i = 0; i < lines.size(); ++i) {
            const Vec2 at =
                grid.pixelsOf(cell) + grid.cellSize() / 2.0f + Vec2(0, (i - (lines.size() - 1) / 2.0f) * 36);
            sheet.text(lines[i], at, {.size = lines.size() == 1 ? 38.0f : 27.0f, .maxWidth = grid.cellWidth - 28.0f});
        }
    }
    sheet.save("scenery/signs/" + map.id);
}

bool bakeMaps() {
    // Atomic because jobs on different threads may clear it.
    std::atomic<bool> allGood = true;
    inParallel(int(mapDescriptions().size()), [&](int index) {
        const MapDescription& map = mapDescriptions()[index];
        // Caught inside the job, because an exception leaving a worker thread would end the whole
        // program.
        try {
            bakeSigns(map);
            bakePreviews(map, buildRoadNetwork(map));
        } catch (const std::runtime_error& error) {
            Log::error("data/maps/{}.json: {}", map.id, error.what());
            allGood = false;
        }
    });
    return allGood;
}

} // namespace

} // namespace vantor::bake

int main() { return vantor::bake::bakeMaps() ? 0 : 1; }

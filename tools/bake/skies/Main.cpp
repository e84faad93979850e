/*
 * Lays each sky's entry over its folder's base, then paints and saves the results in parallel
 * under folder/index.
 */
#include "bake/common/Bake.h"
#include "bake/skies/SkyPainter.h"

#include <fmt/core.h>

int main() {
    using namespace vantor;
    const Json file = Json::loadAsset("data/skies.json");
    std::vector<std::pair<std::string, Json>> skies;
    for (const std::string& folder : file.keys())
        for (int i = 0; i < file[folder]["skies"].size(); ++i)
            skies.emplace_back(fmt::format("{}/{}", folder, i), file[folder]["base"].patched(file[folder]["skies"][i]));
    // The seed is the place in the whole list, so inserting an entry reshapes the skies after it.
    bake::inParallel(int(skies.size()),
                     [&](int i) { bake::saveJpeg(skies[i].first, bake::paintSky(skies[i].second, i + 1)); });
}

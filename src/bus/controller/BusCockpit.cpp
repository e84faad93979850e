/*
 * Shows and hides meshes; the list overload and showOnly both go through the single-renderer
 * overload, which skips null.
 */
#include "bus/controller/BusCockpit.h"

#include <algorithm>

#include "platform/render/Renderer.h"

namespace vantor {

void show(const Ref<Renderer>& renderer, bool shown) {
    if (renderer) renderer->setEnabled(shown);
}

void show(const Renderers& renderers, bool shown) {
    for (const auto& renderer : renderers) show(renderer, shown);
}

void showOnly(const Renderers& frames, int index) {
    const int count = int(frames.size());
    // With 5 frames, 9 gives 4 and -2 gives 0. An empty list also gives 0, and the loop does
    // nothing.
    const int wanted = std::max(0, std::min(index, count - 1));
    for (int i = 0; i < count; ++i) show(frames[i], i == wanted);
}

} // namespace vantor

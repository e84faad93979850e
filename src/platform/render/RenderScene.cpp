/*
 * Keeps the running renderers in one dense list with their bounds, distances and layer cached, and
 * tells objects when they come into or leave view. Entries are refreshed on reading, if marked
 * stale. Visibility is judged against the running cameras and reported by comparing with the last
 * report.
 */
#include "platform/render/RenderScene.h"

#include "platform/render/Camera.h"
#include "platform/render/Frustum.h"

namespace vantor {
namespace {

// Each renderer's slot_ is its index in here, or -1 while it is not in the list.
std::vector<RenderScene::Entry> running;
std::vector<Ref<Renderer>> reporting;

struct Viewer {
    Frustum frustum;
    LayerMask layers;
};

std::vector<Viewer> currentViewers() {
    std::vector<Viewer> viewers;
    for (const Camera* camera : Camera::allRunning())
        viewers.push_back({Frustum(camera->projectionMatrix() * camera->viewMatrix()), camera->cullingMask});
    return viewers;
}

bool isSeen(const Renderer& renderer, const std::vector<Viewer>& viewers) {
    // A stopped renderer counts as unseen, so one that was in view still gets its report of
    // leaving.
    if (!renderer.running()) return false;
    const Bounds bounds = renderer.worldBounds();
    return std::ranges::any_of(viewers, [&](const Viewer& viewer) {
        return (viewer.layers & layerBit(renderer.object().layer())) && viewer.frustum.touches(bounds);
    });
}

} // namespace

bool Renderer::isVisible() const { return isSeen(*this, currentViewers()); }

void RenderScene::add(Renderer& renderer) {
    renderer.slot_ = int(running.size());
    running.push_back({.renderer = &renderer});
    // The flag keeps a renderer from being listed twice when it stops and starts again between two
    // reports.
    if (renderer.reportsVisibility && !std::exchange(renderer.reporting_, true)) reporting.emplace_back(renderer);
}

// The last entry fills the gap: removing slot 1 of 4 moves slot 3 there, so the order is not kept.
// The renderer must be in the list. Its own slot is cleared at the end, which also makes removing
// the last entry come out right.
void RenderScene::remove(Renderer& renderer) {
    running.back().renderer->slot_ = renderer.slot_;
    running[renderer.slot_] = running.back();
    running.pop_back();
    renderer.slot_ = -1;
}

void RenderScene::markStale(Renderer& renderer) {
    // One that is not running has no entry to mark.
    if (renderer.slot_ >= 0) running[renderer.slot_].stale = true;
}

// The reference sees later changes to the list, so adding or removing renderers while walking it
// would break the walk.
const std::vector<RenderScene::Entry>& RenderScene::entries() {
    for (Entry& entry : running) {
        if (!entry.stale) continue;
        const Renderer& renderer = *entry.renderer;
        entry = {renderer.worldBounds(),
                 renderer.minDistance,
                 renderer.maxDistance,
                 layerBit(renderer.object().layer()),
                 false,
                 entry.renderer};
    }
    return running;
}

void RenderScene::reportVisibility() {
    if (reporting.empty()) return;
    const auto viewers = currentViewers();
    // Goes by index, because a receiver of the message may enable renderers and so make this list
    // grow.
    for (std::size_t i = 0; i < reporting.size(); ++i) {
        Renderer* renderer = reporting[i].get();
        if (!renderer) continue;
        const bool seen = isSeen(*renderer, viewers);
        // The new state is stored before the message goes out, and nothing is sent while it stays
        // the same.
        if (std::exchange(renderer->wasVisible_, seen) != seen) sendVisibility(renderer->object(), seen);
    }
    // A stopped renderer stays until its leaving has been reported. Clearing the flag lets add()
    // list it again later.
    std::erase_if(reporting, [](const Ref<Renderer>& renderer) {
        if (renderer && (renderer->running() || renderer->wasVisible_)) return false;
        if (renderer) renderer->reporting_ = false;
        return true;
    });
}

} // namespace vantor

/*
 * Answers nearest-point queries over a shared list that surfaces join when enabled and leave when
 * disabled.
 */
#include "platform/navigation/NavSurface.h"

namespace vantor {
namespace {

std::vector<NavSurface*> enabledSurfaces;

} // namespace

void NavSurface::onEnable() { enabledSurfaces.push_back(this); }

void NavSurface::onDisable() { std::erase(enabledSurfaces, this); }

std::optional<NavSurface::Spot> NavSurface::nearest(Vec3 point, float radius) {
    std::optional<Spot> best;
    for (NavSurface* surface : enabledSurfaces) {
        if (!surface->mesh) continue;
        // The radius carries over to local space unchanged, which holds only because the object is
        // unscaled.
        const auto found = surface->mesh->nearestPoint(surface->object().toLocalPoint(point), radius);
        if (!found) continue;
        best = Spot{surface, surface->object().toWorldPoint(*found)};
        // Later surfaces are searched only as far as the best point so far.
        radius = distance(best->point, point);
    }
    return best;
}

} // namespace vantor

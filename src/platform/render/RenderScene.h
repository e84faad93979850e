#pragma once

#include "platform/render/Renderer.h"

namespace vantor {

/// The running renderers, with their bounds in one flat list that is quick to cull.
class RenderScene {
public:
    /// What culling needs most often lies here, so that a renderer that is out of view or range is never read.
    struct Entry {
        Bounds bounds;
        float minDistance = 0;
        float maxDistance = 0;
        LayerMask layer = 0;
        bool stale = true;
        Renderer* renderer = nullptr;
    };

    static void add(Renderer& renderer);
    static void remove(Renderer& renderer);
    static void markStale(Renderer& renderer);
    /// With every entry brought up to date.
    static const std::vector<Entry>& entries();
    /// Tells the objects that asked when they come into view or leave it. Needs no drawing.
    static void reportVisibility();
};

} // namespace vantor

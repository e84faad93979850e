#pragma once

#include "platform/render/passes/PostPass.h"
#include "platform/render/passes/ScenePass.h"

#include <deque>

namespace vantor {

/// Draws whole frames: the cameras with targets, the screen's camera, its effects, and the UI on top.
class FrameDrawer {
public:
    explicit FrameDrawer(Device& device) : device_(device), scene_(device), post_(device) {}

    void drawCameras(glm::ivec2 screenSize);
    void drawToTarget(Camera& camera);
    /// Puts the last drawn view and the overlay on a target, or on the window for null.
    void compose(Texture* target, glm::ivec2 screenSize, const std::vector<OverlayBatch>& overlay);

private:
    void letMirrorsTakeTurns(std::vector<Ref<Camera>>& cameras);
    void drawToScreen(Camera& camera, glm::ivec2 screenSize);
    void drawOverlay(glm::ivec2 screenSize, const std::vector<OverlayBatch>& overlay);

    Device& device_;
    ScenePass scene_;
    PostPass post_;
    TexturePtr picture_;
    bool hasPicture_ = false;
    std::uint64_t lastMirror_ = 0;
    std::vector<Camera*> drawing_; ///< A camera's hooks may draw another, but never itself again.
    std::deque<Mesh> overlayMeshes_;
};

} // namespace vantor

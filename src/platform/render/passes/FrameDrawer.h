#pragma once

#include "platform/render/passes/PostPass.h"
#include "platform/render/passes/ScenePass.h"

#include <deque>
#include <unordered_map>

namespace vantor {

/// Draws whole frames: the cameras with targets, the screen's camera, its effects, and the UI on top.
class FrameDrawer {
public:
    explicit FrameDrawer(Device& device) : device_(device), scene_(device), post_(device) {}

    /// A frame that is `captured` shows what its cameras with targets drew in it, not in the frame before.
    void drawCameras(glm::ivec2 screenSize, bool captured);
    void drawToTarget(Camera& camera);
    /// Puts the last drawn view and the overlay on a target, or on the window for null.
    void compose(Texture* target, glm::ivec2 screenSize, const std::vector<OverlayBatch>& overlay);

private:
    /// The picture that a camera draws in one frame, to be shown from the next.
    struct NextPicture {
        std::weak_ptr<Texture> shown;
        TexturePtr next;
        bool drawn = false;
    };

    void showNextPictures();
    void drawAhead(Camera& camera);
    void drawInto(Camera& camera, Texture& target);
    void letMirrorsTakeTurns(std::vector<Ref<Camera>>& cameras);
    void drawToScreen(Camera& camera, glm::ivec2 screenSize);
    void drawOverlay(glm::ivec2 screenSize, const std::vector<OverlayBatch>& overlay);

    Device& device_;
    ScenePass scene_;
    PostPass post_;
    TexturePtr picture_;
    bool hasPicture_ = false;
    std::uint64_t lastMirror_ = 0;
    bool mirrorsGaveWay_ = false;                                 ///< In the last frame, to another picture.
    Ref<Camera> owedMirror_;                                      ///< The one that gave way.
    std::unordered_map<std::uint64_t, NextPicture> nextPictures_; ///< By camera.
    std::vector<Camera*> drawing_; ///< A camera's hooks may draw another, but never itself again.
    /// An interface batch keeps its mesh while it stays the same, which most of them do from frame to frame.
    struct OverlayMesh {
        Mesh mesh;
        std::vector<OverlayBatch::Point> points;
    };
    std::deque<OverlayMesh> overlayMeshes_;
};

} // namespace vantor

#include "content/maps/scenery/SceneryKeeper.h"

#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"

namespace vantor {
namespace {

// Both beyond the view distance.
constexpr float kWakeWithin = 400;
constexpr float kSleepBeyond = 700;
/// Ample for the work. A fixed wait keeps a run repeatable, as asking whether it is ready would not.
constexpr float kMakingSeconds = 4;

} // namespace

float SceneryKeeper::gapToCamera() const {
    const Camera& camera = *Camera::main();
    const Vec2 offset = glm::abs(planOf(camera.object().position() - object().position()));
    return length(glm::max(offset - kTileSize / 2, 0.0f)) - camera.farClip;
}

void SceneryKeeper::onFrame() {
    if (!Camera::main()) return;
    const float gap = gapToCamera();
    if (const Ref<Object> chunks = object().findChild(FinishedScenery::kChunks)) {
        if (gap > kSleepBeyond) chunks->destroy();
        return;
    }
    if (!coming_.valid()) {
        if (gap > kWakeWithin) return;
        coming_ = std::async(std::launch::async, remake);
        askedAt_ = Time::realNow();
    }
    // After a jump the tile may be in sight already, and is worth a stalled frame.
    if (gap < 0 || Time::realNow() > askedAt_ + kMakingSeconds)
        buildWhole([&] { coming_.get().placeChunks(object()); });
}

} // namespace vantor

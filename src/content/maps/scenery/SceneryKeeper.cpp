#include "content/maps/scenery/SceneryKeeper.h"

#include "platform/engine/Engine.h"
#include "platform/engine/FrameNotes.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"
#include "world/tiles/SceneryWake.h"

#include <limits>

namespace vantor {
namespace {

// Both beyond the view distance.
constexpr float kWakeWithin = 400;
constexpr float kSleepBeyond = 700;
/// Ample for the work. On the virtual clock a fixed wait keeps a run repeatable, as asking whether it is ready would
/// not.
constexpr float kMakingSeconds = 4;

} // namespace

float SceneryKeeper::gapTo(Vec3 eye) const {
    const Vec2 offset = glm::abs(planOf(eye - object().position()));
    return length(glm::max(offset - kTileSize / 2, 0.0f)) - Camera::main()->farClip;
}

bool SceneryKeeper::made() const {
    if (Engine::options().virtualClock) return Time::realNow() > askedAt_ + kMakingSeconds;
    return coming_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void SceneryKeeper::onFrame() {
    if (!Camera::main()) return;
    const float gap = gapTo(Camera::main()->object().position());
    const auto& next = SceneryWake::expected();
    const float nextGap = next ? gapTo(*next) : std::numeric_limits<float>::infinity();
    if (const Ref<Object> chunks = object().findChild(FinishedScenery::kChunks)) {
        if (std::min(gap, nextGap) > kSleepBeyond) chunks->destroy();
        return;
    }
    if (!coming_.valid()) {
        if (std::min(gap, nextGap) > kWakeWithin) return;
        coming_ = std::async(std::launch::async, remake);
        askedAt_ = Time::realNow();
    }
    // In sight already, after a jump that nobody announced, it is worth a stalled frame. On the virtual clock an
    // announced jump is too, for it costs no time there.
    const bool wanted = gap < 0 || (nextGap < 0 && Engine::options().virtualClock);
    if (!wanted && !made()) {
        if (nextGap < 0) SceneryWake::notReady();
        return;
    }
    const FrameNotes::Span span("scenery placed");
    buildWhole([&] { coming_.get().placeChunks(object()); });
}

} // namespace vantor

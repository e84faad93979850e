#include "content/maps/scenery/SceneryKeeper.h"

#include "platform/engine/Engine.h"
#include "platform/engine/FrameNotes.h"
#include "platform/render/Camera.h"
#include "platform/scene/Find.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"
#include "world/tiles/QENTile.h"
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

/// How far beyond the view distance a tile whose centre lies at `centre` is from `eye`; below 0 within it.
float gapBetween(Vec3 centre, Vec3 eye) {
    const Vec2 offset = glm::abs(planOf(eye - centre));
    return length(glm::max(offset - kTileSize / 2, 0.0f)) - Camera::main()->farClip;
}

} // namespace

bool SceneryKeeper::wouldSleep(TileCoord tile) {
    if (!Camera::main()) return false;
    // A tile's root stands on its centre, and the tiles keep to their grid.
    for (const Ref<QENTile>& placed : findComponents<QENTile>()) {
        if (!placed->jaEncaixouOTile) continue;
        const Vec3 centre =
            placed->object().position() + tile.centre() - TileCoord{placed->coordX, placed->coordY}.centre();
        const auto& next = SceneryWake::expected();
        return gapBetween(centre, Camera::main()->object().position()) > kSleepBeyond &&
               (!next || gapBetween(centre, *next) > kSleepBeyond);
    }
    return false;
}

float SceneryKeeper::gapTo(Vec3 eye) const { return gapBetween(object().position(), eye); }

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

/*
 * Animates materials by swapping pictures or by sliding the texture offset.
 */
#include "world/props/AnimatedTextures.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"

namespace vantor {

void advanceFlipbook(const MaterialPtr& material, std::string_view slot, const std::vector<TexturePtr>& frames,
                     int framesASecond, float& counter) {
    const float count = float(frames.size());
    // `moveTowards` stops at the count, and the next call goes back to 1. With four frames, 3.9
    // shows the third and exactly 4 the fourth. An empty list gives 1, which the check below
    // rejects.
    counter = counter < count ? moveTowards(counter, count, Time::realDelta() * framesASecond) : 1;
    if (!material || counter < 1 || counter > count) return;
    (slot == "_EmissionMap" ? material->emissionMap : material->texture) = frames[int(counter) - 1];
}

void ScrollUV_Clouds::onStart() {
    renderer_ = object().get<Renderer>();
    if (!renderer_) setEnabled(false);
}

void ScrollUV_Clouds::onPhysicsStep() {
    // The offset comes from total time, not from accumulated steps, so the texture jumps ahead
    // when scrolling resumes after a pause.
    if (scroll && renderer_)
        renderer_->material().offset = Vec2(horizontalScrollSpeed, verticalScrollSpeed) * Time::now();
}

} // namespace vantor

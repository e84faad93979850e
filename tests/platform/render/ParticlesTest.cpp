#include "platform/render/ParticleSystem.h"
#include "platform/scene/Time.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

class Particles : public EngineTest {};

/// Rain follows a camera on a moving bus: born where the camera is, it would all fall behind it.
TEST_F(Particles, ALeadingEmitterStaysAmidWhatItThrows) {
    constexpr float kSpeed = 20;
    const struct {
        float lead;
        float lag; ///< How far the middle of the particles lies behind the emitter.
    } cases[] = {{0, kSpeed / 2}, {0.5f, 0}};
    for (const auto& c : cases) {
        auto& fall = Object::create("fall").add<ParticleSystem>();
        fall.rate = 400;
        fall.lifetime = 1;
        fall.speed = 0;
        fall.maxParticles = 1000;
        fall.emitterSize = {2, 2, 2};
        fall.leadSeconds = c.lead;
        for (int frame = 0; frame < 120; ++frame) {
            fall.object().setPosition(fall.object().position() + kForward * (kSpeed * Time::delta()));
            frames(1);
        }
        const float middle = fall.worldBounds().center().z;
        EXPECT_NEAR(fall.object().position().z - middle, c.lag, 1.5f) << "leading by " << c.lead << " s";
        fall.object().destroyNow();
    }
}

} // namespace
} // namespace vantor

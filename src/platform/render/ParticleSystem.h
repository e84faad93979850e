#pragma once

#include "platform/math/Random.h"
#include "platform/render/Renderer.h"

#include <optional>

namespace vantor {

/// Camera-facing quads thrown along the object's +z. Give it an UnlitBlended, Blended or Additive material.
class ParticleSystem : public Renderer {
public:
    bool playOnEnable = true;
    float rate = 10; ///< Particles a second.
    int maxParticles = 500;
    float lifetime = 2;
    float speed = 1;
    float spreadAngle = 10; ///< Half the cone.
    Vec3 emitterSize;       ///< The box in which they are born.
    Vec3 acceleration;      ///< In world space: gravity, wind.
    float startSize = 0.3f;
    float endSize = 0.3f;
    Color startColor;
    Color endColor{1, 1, 1, 0};
    float roll = 0;           ///< Radians by which each is turned on the screen.
    float stretchSeconds = 0; ///< Above 0, each is a streak as long as it travels in that time.
    float clearRadius = 0;    ///< Particles nearer than this to the camera are not drawn.
    /// Each is born where the emitter will be that many seconds on, so that one carried along stays amid its particles.
    float leadSeconds = 0;

    ParticleSystem();
    void play() { playing_ = true; }
    void stop() { playing_ = false; } ///< Those in the air live on.
    void clear() { particles_.clear(); }
    bool isPlaying() const { return playing_; }
    int particleCount() const { return int(particles_.size()); }

private:
    struct Particle {
        Vec3 position; ///< Less the origin offset, so that a shift carries it along.
        Vec3 velocity;
        float age = 0;
    };

    void onEnable() override;
    void onAfterFrame() override;
    Bounds localBounds() const override;
    void emit();
    void buildQuads(const Camera& camera);

    std::vector<Particle> particles_;
    Rng rng_;
    float owed_ = 0;
    bool playing_ = false;
    std::optional<Vec3> lastPlace_; ///< Less the origin offset.
    Vec3 lead_{0};
};

} // namespace vantor

/*
 * Moves, retires and emits particles after each frame, and turns them into quads just before a
 * camera draws them. Positions are stored less the origin offset, so each use in the world adds it
 * back. The mesh is scratch space, built anew for whichever camera comes next.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/render/Camera.h"
#include "platform/render/RenderScene.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"

namespace vantor {

// Seeded with its own id, so that systems with different ids need not throw the same pattern.
ParticleSystem::ParticleSystem() : rng_(id()) {
    castShadows = false;
    setMesh(std::make_shared<Mesh>());
    beforeDraw = [this](Camera& camera) { buildQuads(camera); };
}

void ParticleSystem::onEnable() {
    Renderer::onEnable();
    particles_.clear();
    playing_ = playOnEnable;
    // Without this, the way from where it was last enabled would count as motion and give a false
    // lead.
    lastPlace_.reset();
}

void ParticleSystem::onAfterFrame() {
    const float dt = Time::delta();
    for (Particle& particle : particles_) {
        particle.velocity += acceleration * dt;
        particle.position += particle.velocity * dt;
        particle.age += dt;
    }
    // Done before emitting, so that the dead make room for new ones in the same frame.
    std::erase_if(particles_, [this](const Particle& particle) { return particle.age >= lifetime; });

    // A jump (a teleport, a new trip) is no motion to lead.
    constexpr float kFastestLead = 60;
    // Less the origin offset, a shift of the origin does not look like motion.
    const Vec3 place = object().position() - Scenes::originOffset();
    const Vec3 moved = lastPlace_ && dt > 0 ? (place - *lastPlace_) / dt : Vec3(0);
    // An emitter at 20 units a second with a lead of 0.5 seconds gives birth 10 units ahead.
    lead_ = length(moved) < kFastestLead ? moved * leadSeconds : Vec3(0);
    lastPlace_ = place;

    // Fractions carry over between frames: a rate of 10 at 60 frames a second owes a sixth of a
    // particle each time, so about every sixth frame emits one. The cap limits the burst after a
    // long frame.
    if (playing_) owed_ = clamp(owed_ + rate * dt, 0, float(maxParticles));
    // The debt is paid even when there is no room, or a full system would save it up and release
    // it in a burst.
    for (; owed_ >= 1; owed_ -= 1)
        if (particleCount() < maxParticles) emit();
    RenderScene::markStale(*this);
}

void ParticleSystem::emit() {
    const Vec3 spot{rng_.range(-0.5f, 0.5f), rng_.range(-0.5f, 0.5f), rng_.range(-0.5f, 0.5f)};
    const Quat roll = angleAxis(rng_.range(0.0f, 360.0f), kForward);
    // Tilts off the axis first, then turns around it. The square root spreads the headings evenly
    // over the cone instead of crowding them at its middle: a random 0.25 tilts by half the spread
    // angle.
    const Vec3 heading = roll * angleAxis(spreadAngle * std::sqrt(rng_.value()), kRight) * kForward;
    const Vec3 velocity = object().toWorldDirection(heading) * speed;
    // Born at some moment within the frame, or fast particles would travel in sheets.
    const Vec3 headStart = velocity * (Time::delta() * rng_.value());
    const Vec3 birthplace = object().position() + object().toWorldDirection(spot * emitterSize);
    particles_.push_back({birthplace + headStart + lead_ - Scenes::originOffset(), velocity});
}

Bounds ParticleSystem::localBounds() const {
    if (particles_.empty()) return {};
    Bounds box{particles_[0].position, particles_[0].position};
    for (const Particle& particle : particles_) box.include(particle.position);
    // A square quad's corner lies 0.71 of its size from the centre, so the full size covers it at
    // any roll.
    const Vec3 margin(std::max(startSize, endSize));
    const Vec3 offset = Scenes::originOffset();
    return Bounds{box.min + offset - margin, box.max + offset + margin}.transformed(inverse(object().worldMatrix()));
}

void ParticleSystem::buildQuads(const Camera& camera) {
    constexpr float kFadeInShare = 0.08f;
    const Object& eye = camera.object();
    const Mat4 toLocal = inverse(object().worldMatrix());
    const Vec3 normal = object().toLocalDirection(kUp);
    Mesh& quads = *mesh();
    quads.vertices.clear();
    quads.indices.clear();

    for (const Particle& particle : particles_) {
        const Vec3 center = particle.position + Scenes::originOffset();
        if (distance(center, eye.position()) < clearRadius) continue;
        const float life = particle.age / lifetime;
        const float half = lerp(startSize, endSize, life) / 2;
        Vec3 right = (eye.right() * std::cos(roll) + eye.up() * std::sin(roll)) * half;
        Vec3 up = (eye.up() * std::cos(roll) - eye.right() * std::sin(roll)) * half;
        // A streak runs along its velocity and turns about it to face the eye. Half the way goes
        // to each side of the centre: at 20 units a second, 0.05 seconds make it 1 unit long.
        if (stretchSeconds > 0) {
            up = particle.velocity * (stretchSeconds / 2);
            right = normalized(cross(up, center - eye.position())) * half;
        }
        Color color = lerp(startColor, endColor, life);
        // Fades in over the first 8 hundredths of its life, so at 0.04 it has half its alpha.
        color.a *= clamp01(life / kFadeInShare);

        const auto first = std::uint32_t(quads.vertices.size());
        for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            // Maps uv from 0..1 to -1..1, as right and up are half the quad's sides.
            const Vec3 corner = center + right * (2 * uv.x - 1) + up * (2 * uv.y - 1);
            quads.vertices.push_back({transformPoint(toLocal, corner), normal, uv, Color32::from(color)});
        }
        for (std::uint32_t corner : {0, 1, 2, 0, 2, 3}) quads.indices.push_back(first + corner);
    }
    quads.changed();
}

} // namespace vantor

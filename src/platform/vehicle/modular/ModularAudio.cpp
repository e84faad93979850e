/*
 * Turns a vehicle's engine state into the volume and pitch of its sound loops at each
 * UpdateVehicle(). Every loop passes through playLoop(), which starts and stops the source by its
 * volume, so disabling the behaviour only has to send a volume of 0.
 */
#include "platform/vehicle/modular/ModularAudio.h"

namespace vantor {
namespace {

constexpr float kAudible = 0.005f;
constexpr float kWhineFullSpeed = 25; // m/s.

} // namespace

void ModularAudio::disableEngineSources() {
    for (const auto& source : engineSources)
        if (source) source->setEnabled(false);
}

void ModularAudio::UpdateVehicle() {
    const ModularVehicle& heard = engineOf ? *engineOf : *vehicle;
    const CombustionEngine& engine = heard.engineState();
    const EngineSettings& settings = engine.settings();
    const float revs = inverseLerp(settings.idleRpm, settings.maxRpm, engine.rpm());
    // Fades the engine out below idle, so half the idle revs give half the strength, and mutes it
    // while the starter cranks.
    const float firing = engine.cranking() ? 0 : clamp01(engine.rpm() / settings.idleRpm);
    const float loudness = firing * lerp(0.6f, 1, engine.load());
    const float middleRpm = 0.5f * (settings.idleRpm + settings.maxRpm);
    const float pace = clamp01(std::abs(heard.speed()) / kWhineFullSpeed);

    // The three layers play at their own pitch at idle, half way and at the top, and fade into each other between.
    playLoop(Idle, loudness * inverseLerp(0.5f, 0, revs), engine.rpm() / settings.idleRpm);
    // At revs 0.25 Idle and Low both have a weight of 0.5; at 0.5 Low plays alone.
    playLoop(Low, loudness * (1 - std::abs(2 * revs - 1)), engine.rpm() / middleRpm);
    playLoop(High, loudness * inverseLerp(0.5f, 1, revs), engine.rpm() / settings.maxRpm);
    playLoop(Exhaust, firing * engine.load() * 0.6f, engine.rpm() / middleRpm);
    playLoop(Turbo, engine.load() * revs * 0.4f, lerp(0.7f, 1.4f, revs));
    playLoop(Transmission, pace * 0.25f, lerp(0.3f, 1.3f, pace));
    playLoop(Starter, engine.cranking() ? 1.0f : 0.0f, 1);
}

void ModularAudio::OnDisableVehicle() {
    for (int loop = 0; loop < LoopCount; ++loop) playLoop(Loop(loop), 0, 1);
}

void ModularAudio::playLoop(Loop loop, float volume, float pitch) {
    const auto& source = engineSources[loop];
    if (!source || !source->running()) return;
    source->loop = true;
    source->volume = volume;
    source->pitch = pitch;
    if (volume < kAudible) {
        source->stop();
    } else if (!source->isPlaying()) {
        // Reached only when the source is silent, so a sounding loop is not started over at each
        // update.
        source->play();
    }
}

} // namespace vantor

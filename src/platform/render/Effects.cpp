/*
 * Adjusts the render scale from the measured frame rate and tracks the enabled reflection probes.
 */
#include "platform/render/Effects.h"

#include "platform/math/Math.h"
#include "platform/scene/Time.h"

namespace vantor {
namespace {

std::vector<ReflectionProbe*> runningProbes;

} // namespace

void DynamicResolution::onFrame() {
    // In coarse steps and seldom, since each change makes new render targets.
    constexpr float kSampleSeconds = 1;
    constexpr float kStep = 0.1f;
    constexpr float kHeadroom = 1.15f;
    sampleSeconds_ += Time::realDelta();
    ++sampleFrames_;
    if (sampleSeconds_ < kSampleSeconds) return;

    const float fps = float(std::exchange(sampleFrames_, 0)) / std::exchange(sampleSeconds_, 0.0f);
    if (fps < targetFps) scale_ -= kStep;
    // The gap between the two tests stops the scale from swinging: with a target of 25 it falls
    // below 25, rises above 28.75 and holds in between.
    if (fps > targetFps * kHeadroom) scale_ += kStep;
    scale_ = clamp(scale_, minScale, 1);
}

// The probe enabled last wins; disabling it brings back the one before.
ReflectionProbe* ReflectionProbe::current() { return runningProbes.empty() ? nullptr : runningProbes.back(); }

void ReflectionProbe::onEnable() { runningProbes.push_back(this); }

void ReflectionProbe::onDisable() { std::erase(runningProbes, this); }

} // namespace vantor

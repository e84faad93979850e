/*
 * Keeps a source's list of playbacks, at most one main run from play plus overlapping one-shots,
 * and tells the AudioSystem when there is something to sound. Nothing is mixed here: at the end of
 * a frame the system reads the list, moves positions on and drops what has ended.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/scene/Object.h"

namespace vantor {
namespace {

constexpr std::size_t kMaxPlaybacksOfASource = 32;

std::uint64_t newPlaybackId() {
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

void AudioSource::play() { playDelayed(0); }

void AudioSource::playDelayed(float seconds) {
    // Happens even when begin then refuses, so play on a disabled source still ends the earlier
    // run.
    std::erase_if(playbacks_, [](const Playback& each) { return !each.isOneShot; });
    begin({.clip = clip, .delay = finiteOr(seconds, 0)});
}

void AudioSource::playOneShot(const AudioClipPtr& shot, float volumeScale) {
    begin({.clip = shot, .isOneShot = true, .volumeScale = volumeScale});
}

void AudioSource::begin(Playback playback) {
    if (!playback.clip || playback.clip->empty() || !enabled() || !object().active()) return;
    // At most one entry is the main run, so a full list of 32 holds at least 31 one-shots and the
    // search finds the oldest.
    if (playbacks_.size() >= kMaxPlaybacksOfASource)
        playbacks_.erase(std::ranges::find(playbacks_, true, &Playback::isOneShot));
    playback.id = newPlaybackId();
    playbacks_.push_back(std::move(playback));
    // For the whole source: a one-shot also resumes a paused main run.
    paused_ = false;
    AudioSystem::current().notePlaying(*this);
}

void AudioSource::stop() { playbacks_.clear(); }

void AudioSource::pause() { paused_ = true; }

void AudioSource::resume() { paused_ = false; }

bool AudioSource::isPlaying() const {
    return !paused_ && std::ranges::any_of(playbacks_, [this](const Playback& each) { return !isOutdated(each); });
}

float AudioSource::time() const {
    const auto main = std::ranges::find(playbacks_, false, &Playback::isOneShot);
    return main == playbacks_.end() ? 0.0f : float(main->position);
}

void AudioSource::setTime(float seconds) {
    const auto main = std::ranges::find(playbacks_, false, &Playback::isOneShot);
    if (main == playbacks_.end()) return;
    main->position = clamp(seconds, 0, main->clip->length());
    main->id = newPlaybackId(); // A new voice, so that the jump is a crossfade.
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

void AudioSource::onDisable() { stop(); }

} // namespace vantor

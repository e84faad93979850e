/*
 * Goes once a frame over the sources that have noted themselves: it drops the idle ones, mixes the
 * rest, then moves their clocks on. Mixing turns each playback into a Voicing, with gain, pan and
 * pitch as the listener hears it, and hands the foremost 64 to the Mixer. The clocks run with or
 * without a mixer, so a game on a silent machine sees sounds end at the same times. A playback's
 * id ties it to its mixer voice from frame to frame.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/Mixer.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/files/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Time.h"

namespace vantor {
namespace {

constexpr float kInaudibleGain = 0.001f;
constexpr float kLowestPitch = 0.001f;
constexpr float kHighestPitch = 10;
constexpr float kSpeedOfSound = 343;
/// Anything faster is a camera cut or a teleport, and gets no Doppler shift.
constexpr float kFastestMotion = 80;
constexpr float kDopplerRate = 8;
/// Leaves something in the far ear.
constexpr float kWidestPan = 0.7f;
/// A sound closer than this surrounds the head and has no side.
constexpr float kHeadRoom = 1;

AudioSystem* running = nullptr;

template <class T> void listLast(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&](const Ref<T>& each) { return !each || each.get() == &item; });
    list.emplace_back(item);
}

AudioClipPtr loadBakedClip(const std::string& resource) {
    const std::string path = Files::assetPath("baked/" + resource);
    const AudioClipPtr wave = AudioClip::load(path + ".wav");
    return wave ? wave : AudioClip::load(path + ".ogg");
}

// Used by both hear and advance, so a voice and its clock agree before Doppler. A negative pitch
// counts as 0, which holds the position.
float playedPitch(const AudioSource& source) { return clamp(source.pitch, 0, kHighestPitch); }

// With minDistance 1, a sound 4 away gets 1 / 4 = 0.25. Past maxDistance the gain stops falling
// instead of reaching zero: at 500 it stays 0.002.
float rollOff(const AudioSource& source, float distance) {
    const float nearest = std::max(finiteOr(source.minDistance, 1), 0.01f);
    return nearest / std::max(nearest, std::min(distance, source.maxDistance));
}

// A lower priority number wins, then the louder, then the older id: priority 0 at gain 0.1 beats
// 128 at gain 0.8. The id settles ties alike each frame, so equal sounds do not trade voices.
bool mattersMore(const Voicing& a, const Voicing& b) {
    return std::tuple(a.priority, -a.gain, a.id) < std::tuple(b.priority, -b.gain, b.id);
}

} // namespace

AudioSystem::AudioSystem(AudioMode mode) : mode_(mode) {
    running = this;
    if (mode == AudioMode::Device) {
        mixer_ = Mixer::onSoundCard();
        if (!mixer_) Log::warning("No sound card: the game runs silent");
    }
    // A sound card keeps a copy of what it plays, and then the clip lets go of its own. Without one nothing needs
    // them, until a recording asks for them again.
    Resources::addFolder<AudioClip>("", [onSoundCard = bool(mixer_)](const std::string& resource) {
        AudioClipPtr clip = loadBakedClip(resource);
        if (clip && !onSoundCard) clip->release();
        return clip;
    });
}

AudioSystem::~AudioSystem() { running = nullptr; }

AudioSystem& AudioSystem::current() {
    if (!running) throw std::logic_error("Audio needs a running engine");
    return *running;
}

void AudioSystem::notePlaying(AudioSource& source) {
    // Keeps a source in the list once, however many playbacks it starts. Only a newly listed one
    // forgets its distance, so that a move made while idle is not read as speed.
    if (std::exchange(source.listed_, true)) return;
    source.lastDistance_ = -1;
    source.recedingSpeed_ = 0;
    sources_.emplace_back(source);
}

void AudioSystem::noteListener(AudioListener& listener) { listLast(listeners_, listener); }

void AudioSystem::noteZone(ReverbZone& zone) { listLast(zones_, zone); }

void AudioSystem::startRecording() {
    if (mode_ != AudioMode::Loopback) return;
    recording_.clear();
    if (!mixer_) mixer_ = Mixer::inMemory();
}

std::vector<float> AudioSystem::stopRecording() {
    // Later frames skip mixing while the clocks go on. The next recording gets a fresh mixer,
    // which brings in sounds already under way without a fade.
    if (mode_ == AudioMode::Loopback) mixer_.reset();
    return std::exchange(recording_, {});
}

void AudioSystem::endFrame() {
    const float dt = Time::realDelta();
    forgetIdleSources();
    // Mixing before advancing lets a new playback be heard from position 0, where the mixer keeps
    // its attack. It runs while paused too, with nothing wanted, which fades the voices out.
    if (mixer_) mix(dt);
    if (paused) return;
    for (const Ref<AudioSource>& source : sources_) advance(*source, dt);
}

void AudioSystem::forgetIdleSources() {
    std::erase_if(sources_, [](const Ref<AudioSource>& source) {
        // mix and advance use the entries unchecked, so dead references must go first.
        if (!source) return true;
        std::erase_if(source->playbacks_, [&](const auto& playback) { return source->isOutdated(playback); });
        source->listed_ = !source->playbacks_.empty();
        return !source->listed_;
    });
}

Object* AudioSystem::ears() {
    for (auto listener = listeners_.rbegin(); listener != listeners_.rend(); ++listener)
        if (*listener && (*listener)->running()) return &(*listener)->object();
    return nullptr;
}

void AudioSystem::mix(float dt) {
    Object* listener = ears();
    std::vector<Voicing> wanted;
    for (const Ref<AudioSource>& source : sources_) {
        // A muted source has no voice but its clock still advances, so unmuting joins the clip
        // further on.
        if (paused || source->paused_ || source->mute) continue;
        const Voicing heard = hear(*source, listener, dt);
        for (const AudioSource::Playback& playback : source->playbacks_) {
            Voicing voicing = heard;
            voicing.id = playback.id;
            voicing.clip = playback.clip;
            voicing.position = playback.position;
            voicing.loop = source->loop && !playback.isOneShot;
            voicing.gain *= clamp01(playback.volumeScale);
            if (playback.delay <= 0 && voicing.gain > kInaudibleGain && voicing.pitch > kLowestPitch)
                wanted.push_back(std::move(voicing));
        }
    }
    std::ranges::sort(wanted, mattersMore);
    if (wanted.size() > kVoices) wanted.resize(kVoices);

    mixer_->setMasterGain(masterVolume);
    applyReverb(listener);
    mixer_->play(wanted, dt);

    if (mode_ != AudioMode::Loopback) return;
    framesOwed_ += double(dt) * Audio::kSampleRate;
    const int frames = int(std::lround(framesOwed_));
    // Carries the rounding over: 800.4 owed renders 800 and leaves 0.4, then 800.8 renders 801 and
    // leaves -0.2.
    framesOwed_ -= frames;
    mixer_->render(frames, recording_);
}

Voicing AudioSystem::hear(AudioSource& source, Object* listener, float dt) const {
    Voicing voicing{.priority = source.priority, .gain = clamp01(source.volume), .pitch = playedPitch(source)};
    if (const auto filter = source.object().get<LowPassFilter>(); filter && filter->running())
        voicing.cutoffHz = filter->cutoffHz;
    const float blend = clamp01(source.spatialBlend);
    if (blend == 0) return voicing;

    const Vec3 offset = source.object().position() - (listener ? listener->position() : Vec3());
    const float distance = length(offset);
    voicing.gain *= lerp(1.0f, rollOff(source, distance), blend);
    // A sound 5 away and 4 to the right pans 0.8 * 0.7 = 0.56. The head room also keeps a sound at
    // the ears from dividing by zero.
    voicing.pan =
        dot(offset, listener ? listener->right() : kRight) / std::max(distance, kHeadRoom) * blend * kWidestPan;

    // The distance, unlike a position, does not change with the origin.
    const float receding = source.lastDistance_ < 0 || dt <= 0 ? 0.0f : (distance - source.lastDistance_) / dt;
    source.lastDistance_ = distance;
    if (std::abs(receding) < kFastestMotion)
        source.recedingSpeed_ = lerp(source.recedingSpeed_, receding, kDopplerRate * dt);
    // Receding at 34.3 with full blend and a Doppler level of 1 divides the pitch by 1.1; an
    // approaching sound has a negative speed and rises.
    voicing.pitch /= 1 + source.recedingSpeed_ / kSpeedOfSound * blend * clamp(source.dopplerLevel, 0, 2);
    return voicing;
}

void AudioSystem::applyReverb(Object* listener) {
    ReverbPreset preset = ReverbPreset::Off;
    float strongest = 0;
    for (const Ref<ReverbZone>& zone : zones_) {
        if (!listener || !zone || !zone->running()) continue;
        const float away = distance(zone->object().position(), listener->position());
        const float strength =
            away > zone->maxDistance ? 0 : 1 - inverseLerp(zone->minDistance, zone->maxDistance, away);
        // Zones do not add up: the strongest wins, and on a tie the one noted earlier.
        if (strength <= strongest) continue;
        strongest = strength;
        preset = zone->preset;
    }
    mixer_->setReverb(preset, strongest);
}

void AudioSystem::advance(AudioSource& source, float dt) {
    if (source.paused_) return;
    for (AudioSource::Playback& playback : source.playbacks_) {
        // The rest of the frame in which a delay runs out is not added to the position, so the
        // clip still starts at 0.
        if (playback.delay > 0) {
            playback.delay -= dt;
            continue;
        }
        playback.position += double(dt) * playedPitch(source);
        // On a 2 second clip 2.05 wraps to 0.05, so a looping run never meets the end test below.
        if (source.loop && !playback.isOneShot)
            playback.position = std::fmod(playback.position, playback.clip->length());
    }
    std::erase_if(source.playbacks_, [this](const AudioSource::Playback& playback) {
        const bool ended = playback.position >= playback.clip->length();
        // The clock ignores Doppler, so a voice may still have some of its clip left. Unless told
        // to ring out, it would be faded at the next mix, when its id is no longer wanted.
        if (ended && mixer_) mixer_->letRingOut(playback.id);
        return ended;
    });
}

} // namespace vantor

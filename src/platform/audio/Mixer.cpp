#include "platform/audio/Mixer.h"

#include "platform/audio/Limiter.h"
#include "platform/audio/Reverb.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <map>

namespace vantor {
namespace {

/// Playing voices and those that are fading out, together.
constexpr std::size_t kMaxVoices = 160;
/// OpenAL ramps a gain only across one of its blocks; this rounds off a jump further.
constexpr float kGainSeconds = 0.02f;
constexpr float kFadeOutSeconds = 0.12f;
constexpr std::size_t kFirstPassFrames = 32;

/// OpenAL's low-pass is a two-pole shelf, set by its gain at 5 kHz. Giving it the gain that a Butterworth filter
/// has there puts its poles at the wanted cut-off.
float shelfGainFor(float cutoffHz) {
    constexpr float kShelfHz = 5000;
    return 1 / std::sqrt(1 + std::pow(kShelfHz / clamp(cutoffHz, 10, 22000), 4.0f));
}

struct Voice {
    ALuint source = 0;
    AudioClipPtr clip; ///< Keeps its buffer alive.
    float gain = 0;
    float unwantedSeconds = 0;
    bool wanted = true;
    bool ringingOut = false;
};

bool hasStopped(const Voice& voice) {
    ALint state = 0;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

void easeGain(Voice& voice, float target, float dt) {
    voice.gain = lerp(target, voice.gain, std::exp(-dt / kGainSeconds));
    alSourcef(voice.source, AL_GAIN, voice.gain);
}

} // namespace

struct Mixer::State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    ALuint lowPass = 0;
    std::optional<Reverb> reverb;
    std::optional<Limiter> limiter;
    std::map<std::uint64_t, Voice> voices;
    std::map<std::weak_ptr<AudioClip>, ALuint, std::owner_less<>> buffers;
    /// Until the first call to play: what it starts was sounding before anyone listened, and comes in as it is.
    bool opening = true;
    /// In memory, what a recording leaves out at its start: a short first pass, and what the limiter gives out before
    /// it has been given anything.
    std::size_t leadFrames = 0;
    /// Voices that have only just begun, which start once that first pass is mixed.
    std::vector<ALuint> afterFirstPass;

    ~State();
    ALuint bufferOf(const AudioClipPtr& clip);
    void start(const Voicing& voicing);
    void shape(const Voice& voice, const Voicing& voicing) const;
    void retireVoices(float dt);
    void retireBuffers();
};

Mixer::State::~State() {
    if (context) {
        for (auto& [id, voice] : voices) alDeleteSources(1, &voice.source);
        for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alDeleteFilters(1, &lowPass);
        reverb.reset();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
}

ALuint Mixer::State::bufferOf(const AudioClipPtr& clip) {
    ALuint& buffer = buffers[clip];
    if (buffer) return buffer;
    alGenBuffers(1, &buffer);
    const std::span samples = clip->samples();
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), ALsizei(samples.size_bytes()), clip->sampleRate());
    // The sound card has copied them.
    clip->release();
    return buffer;
}

void Mixer::State::start(const Voicing& voicing) {
    if (voices.size() >= kMaxVoices) return;
    // A sound that starts at its beginning keeps its attack; any other fades in, unless it was already sounding.
    const bool keepsAttack = (voicing.position == 0 && !voicing.loop) || opening;
    Voice& voice = voices[voicing.id] = {.clip = voicing.clip, .gain = keepsAttack ? voicing.gain : 0};
    alGenSources(1, &voice.source);
    alSourcei(voice.source, AL_BUFFER, ALint(bufferOf(voicing.clip)));
    alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
    // OpenAL ramps a voice that starts part-way through its clip up across the first pass that mixes it. What was
    // already sounding when a recording starts begins that pass early, in the part that the recording leaves out; what
    // has only just begun waits for the pass to end.
    double position = voicing.position;
    const double early = double(kFirstPassFrames) / Audio::kSampleRate;
    const bool waits = opening && leadFrames > 0 && position < early;
    if (opening && leadFrames > 0 && !waits) position -= early;
    alSourcef(voice.source, AL_SEC_OFFSET, float(position));
    alSourcef(voice.source, AL_GAIN, voice.gain);
    shape(voice, voicing);
    if (waits) {
        afterFirstPass.push_back(voice.source);
    } else {
        alSourcePlay(voice.source);
    }
}

void Mixer::State::shape(const Voice& voice, const Voicing& voicing) const {
    alSourcei(voice.source, AL_LOOPING, voicing.loop);
    alSourcef(voice.source, AL_PITCH, voicing.pitch);
    alSource3f(voice.source, AL_POSITION, voicing.pan, 0, -std::sqrt(1 - voicing.pan * voicing.pan));
    if (voicing.cutoffHz) alFilterf(lowPass, AL_LOWPASS_GAINHF, shelfGainFor(*voicing.cutoffHz));
    const auto filter = ALint(voicing.cutoffHz ? lowPass : AL_FILTER_NULL);
    alSourcei(voice.source, AL_DIRECT_FILTER, filter);
    alSource3i(voice.source, AL_AUXILIARY_SEND_FILTER, ALint(reverb->activeSlot()), 0, filter);
}

void Mixer::State::retireVoices(float dt) {
    for (auto entry = voices.begin(); entry != voices.end();) {
        Voice& voice = entry->second;
        if (!voice.wanted && !voice.ringingOut) {
            easeGain(voice, 0, dt);
            voice.unwantedSeconds += dt;
        }
        const bool over = voice.ringingOut ? hasStopped(voice) : voice.unwantedSeconds > kFadeOutSeconds + dt;
        if (over) alDeleteSources(1, &voice.source);
        entry = over ? voices.erase(entry) : std::next(entry);
    }
}

void Mixer::State::retireBuffers() {
    std::erase_if(buffers, [](const auto& entry) {
        if (entry.first.expired()) alDeleteBuffers(1, &entry.second);
        return entry.first.expired();
    });
}

Mixer::Mixer(std::unique_ptr<State> state) : state_(std::move(state)) {}

Mixer::~Mixer() = default;

/// OpenAL Soft's own limiter holds the card's output at full scale.
std::unique_ptr<Mixer> Mixer::onSoundCard() {
    auto state = std::make_unique<State>();
    state->device = alcOpenDevice(nullptr);
    return open(std::move(state), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE});
}

/// OpenAL Soft's limiter lets floating-point output reach full scale, where a recording of it would clip; ours keeps it
/// under.
std::unique_ptr<Mixer> Mixer::inMemory() {
    auto state = std::make_unique<State>();
    state->device = alcLoopbackOpenDeviceSOFT(nullptr);
    state->limiter.emplace(Audio::kSampleRate);
    state->leadFrames = kFirstPassFrames + state->limiter->lagFrames();
    return open(std::move(state), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                   ALC_FREQUENCY, Audio::kSampleRate, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE});
}

std::unique_ptr<Mixer> Mixer::open(std::unique_ptr<State> state, std::vector<int> attributes) {
    if (!state->device) return nullptr;
    attributes.push_back(0);
    state->context = alcCreateContext(state->device, attributes.data());
    if (!state->context || !alcMakeContextCurrent(state->context)) return nullptr;
    alDistanceModel(AL_NONE);
    alGenFilters(1, &state->lowPass);
    alFilteri(state->lowPass, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    state->reverb.emplace();
    return std::unique_ptr<Mixer>(new Mixer(std::move(state)));
}

void Mixer::play(std::span<const Voicing> voicings, float dt) {
    for (auto& [id, voice] : state_->voices) voice.wanted = false;
    for (const Voicing& voicing : voicings) {
        const auto playing = state_->voices.find(voicing.id);
        if (playing == state_->voices.end()) {
            state_->start(voicing);
            continue;
        }
        Voice& voice = playing->second;
        voice.wanted = true;
        voice.unwantedSeconds = 0;
        easeGain(voice, voicing.gain, dt);
        state_->shape(voice, voicing);
    }
    state_->retireVoices(dt);
    state_->retireBuffers();
    state_->opening = false;
}

void Mixer::letRingOut(std::uint64_t id) {
    const auto playing = state_->voices.find(id);
    if (playing != state_->voices.end()) playing->second.ringingOut = playing->second.wanted;
}

void Mixer::setMasterGain(float gain) { alListenerf(AL_GAIN, gain); }

void Mixer::setReverb(ReverbPreset preset, float strength) { state_->reverb->set(preset, strength); }

void Mixer::render(int frames, std::vector<float>& stereo) {
    const std::size_t lead = std::exchange(state_->leadFrames, 0);
    const std::size_t start = stereo.size();
    stereo.resize(start + (std::size_t(frames) + lead) * 2);
    const std::size_t firstPass = lead > 0 ? kFirstPassFrames : 0;
    if (firstPass > 0) {
        alcRenderSamplesSOFT(state_->device, stereo.data() + start, ALCsizei(firstPass));
        for (const ALuint source : std::exchange(state_->afterFirstPass, {})) alSourcePlay(source);
    }
    alcRenderSamplesSOFT(state_->device, stereo.data() + start + 2 * firstPass,
                         ALCsizei(std::size_t(frames) + lead - firstPass));
    state_->limiter->process(std::span(stereo).subspan(start));
    const auto first = stereo.begin() + std::ptrdiff_t(start);
    stereo.erase(first, first + std::ptrdiff_t(2 * lead));
}

} // namespace vantor

/*
 * Passes sound calls on to the current AudioSystem, and does two jobs itself: playing a one-shot
 * sound at a place and writing a WAV file.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/AudioSystem.h"
#include "platform/scene/Object.h"

#include <sndfile.h>

namespace vantor {

void AudioListener::onEnable() { AudioSystem::current().noteListener(*this); }

void ReverbZone::onEnable() { AudioSystem::current().noteZone(*this); }

namespace Audio {

float masterVolume() { return AudioSystem::current().masterVolume; }

void setMasterVolume(float volume) { AudioSystem::current().masterVolume = clamp01(volume); }

void setPaused(bool paused) { AudioSystem::current().paused = paused; }

void playAt(const AudioClipPtr& clip, Vec3 position, float volume) {
    if (!clip) return;
    Object& holder = Object::create("One shot audio");
    holder.setPosition(position);
    AudioSource& source = holder.add<AudioSource>();
    source.spatialBlend = 1;
    source.playOneShot(clip, volume);
    // The holder lasts as long as the clip and then goes by itself, so the caller has nothing to
    // free.
    holder.destroyAfter(clip->length());
}

void startRecording() { AudioSystem::current().startRecording(); }

std::vector<float> stopRecording() { return AudioSystem::current().stopRecording(); }

bool saveWav(const std::string& path, const std::vector<float>& stereo) {
    SF_INFO format{.samplerate = kSampleRate, .channels = 2, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &format);
    if (!file) return false;
    // Without clipping, samples beyond full scale could wrap round in the 16-bit file and crackle.
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    // sf_write_float counts single samples, not frames, so the size must be even for two channels.
    const bool whole = sf_write_float(file, stereo.data(), sf_count_t(stereo.size())) == sf_count_t(stereo.size());
    // Closes before it looks at the write, so that a short one does not leave the file open.
    return sf_close(file) == 0 && whole;
}

} // namespace Audio
} // namespace vantor

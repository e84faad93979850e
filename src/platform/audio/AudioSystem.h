#pragma once

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/System.h"

namespace vantor {

class Mixer;
struct Voicing;
enum class AudioMode;

/// Keeps time for every playing source, works out how each is heard, and gives the voices to those that matter most.
/// The game sees the same whether or not anything is mixed.
class AudioSystem : public System {
public:
    static constexpr std::size_t kVoices = 64;

    explicit AudioSystem(AudioMode mode);
    ~AudioSystem() override;
    static AudioSystem& current();

    float masterVolume = 1;
    bool paused = false;

    void notePlaying(AudioSource& source);
    void noteListener(AudioListener& listener);
    void noteZone(ReverbZone& zone);

    void startRecording();
    std::vector<float> stopRecording();

private:
    void endFrame() override;
    void forgetIdleSources();
    Object* ears();
    void mix(float dt);
    Voicing hear(AudioSource& source, Object* listener, float dt) const;
    void applyReverb(Object* listener);
    void advance(AudioSource& source, float dt);

    AudioMode mode_;
    std::unique_ptr<Mixer> mixer_; ///< None while nobody can hear.
    std::vector<Ref<AudioSource>> sources_;
    std::vector<Ref<AudioListener>> listeners_;
    std::vector<Ref<ReverbZone>> zones_;
    std::vector<float> recording_;
    double framesOwed_ = 0;
};

} // namespace vantor

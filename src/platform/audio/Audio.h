#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace vantor {

/// The ears. The one enabled last is used.
class AudioListener : public Component {
private:
    void onEnable() override;
};

// clang-format off
enum class ReverbPreset {
    Off, Generic, PaddedCell, Room, Bathroom, Livingroom, Stoneroom, Auditorium, Concerthall, Cave, Arena, Hangar,
    CarpetedHallway, Hallway, StoneCorridor, Alley, Forest, City, Mountains, Quarry, Plain, ParkingLot, SewerPipe,
    Underwater, Drugged, Dizzy, Psychotic,
};
// clang-format on

/// Full reverberation for a listener within `minDistance`, fading to none at `maxDistance`.
class ReverbZone : public Component {
public:
    ReverbPreset preset = ReverbPreset::Generic;
    float minDistance = 10;
    float maxDistance = 15;

private:
    void onEnable() override;
};

namespace Audio {

inline constexpr int kSampleRate = 44100;

float masterVolume();
void setMasterVolume(float volume);
void setPaused(bool paused);
void playAt(const AudioClipPtr& clip, Vec3 position, float volume = 1);

/// With AudioMode::Loopback: gathers the mix of the frames between the two calls, as interleaved stereo.
void startRecording();
std::vector<float> stopRecording();
bool saveWav(const std::string& path, const std::vector<float>& stereo);

} // namespace Audio
} // namespace vantor

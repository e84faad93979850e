#pragma once

#include "platform/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace vantor {

/// One channel of a recording, and ways to measure it.
struct Sound {
    std::vector<float> samples;

    Sound part(float fromSeconds, float toSeconds) const;
    float rms() const;
    float peak() const;
    /// The largest jump from one sample to the next: a click shows here.
    float largestStep() const;
    /// The amplitude of one frequency.
    float level(float hertz) const;
    /// The RMS of the amplitudes within a band.
    float level(float lowHertz, float highHertz) const;
    float strongestHertz(float lowHertz, float highHertz) const;
};

AudioClipPtr sineClip(float hertz, float seconds, float amplitude = 0.5f);

/// A world with ears at its origin, heard through the real mixer.
class ListeningTest : public EngineTest {
protected:
    ListeningTest();
    /// Records that long, calling `eachFrame` with the seconds so far. Gives the left channel.
    Sound listen(float seconds, const std::function<void(float)>& eachFrame = {});
    /// Leaves out the time in which the voices fade in.
    Sound listenSettled(float seconds) { return listen(seconds + 0.25f).part(0.25f, seconds + 0.25f); }

    Object& ears = Object::create("Ears");
    std::vector<float> stereo; ///< The whole of the last recording.
};

} // namespace vantor

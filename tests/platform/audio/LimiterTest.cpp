/*
 * Feeds synthetic stereo tones through the limiter and judges the samples that come back. Buffers
 * are interleaved left and right floats, so one frame is two floats and the limiter's lag in
 * frames is doubled before it indexes a buffer. The limiter works in place, hence the input is
 * copied first wherever input and output are compared.
 */
#include "platform/audio/Limiter.h"
#include "platform/math/Math.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

constexpr int kRate = 44100;

/// Stereo, the right channel at half the left.
std::vector<float> tone(float amplitude, float seconds, float hertz = 100) {
    std::vector<float> stereo;
    for (int i = 0; i < int(seconds * kRate); ++i) {
        const float sample = amplitude * float(std::sin(2 * kPi * hertz * i / kRate));
        stereo.insert(stereo.end(), {sample, sample / 2});
    }
    return stereo;
}

float peak(std::span<const float> stereo) {
    float most = 0;
    for (const float sample : stereo) most = std::max(most, std::abs(sample));
    return most;
}

float largestStep(std::span<const float> stereo) {
    float largest = 0;
    // Two floats back is the same channel's previous sample; direct neighbours would give the
    // difference between left and right.
    for (std::size_t i = 2; i < stereo.size(); ++i) largest = std::max(largest, std::abs(stereo[i] - stereo[i - 2]));
    return largest;
}

TEST(Limiter, LeavesWhatStaysUnderTheCeilingAsItWasAndBringsTheRestSmoothlyUnderIt) {
    for (const float amplitude : {0.01f, 0.5f, 0.89f}) {
        Limiter limiter(kRate);
        const std::vector<float> given = tone(amplitude, 1);
        std::vector<float> heard = given;
        limiter.process(heard);
        const std::size_t lag = 2 * limiter.lagFrames();
        // One second holds 88200 floats, so the lag must stay under 882 of them, which is 441
        // frames or 10 ms.
        ASSERT_LT(lag, given.size() / 100) << "a lag one hears";
        EXPECT_TRUE(std::equal(given.begin(), given.end() - std::ptrdiff_t(lag), heard.begin() + std::ptrdiff_t(lag)))
            << amplitude;
    }
    for (const float amplitude : {0.9f, 2.0f, 16.0f}) {
        Limiter limiter(kRate);
        std::vector<float> given = tone(amplitude, 1);
        const std::vector<float> quiet = tone(0.2f, 1);
        // The quiet second gives the gain time to recover where the test can see it.
        given.insert(given.end(), quiet.begin(), quiet.end());
        std::vector<float> heard = given;
        limiter.process(heard);
        const std::span loud = std::span(heard).first(heard.size() / 2);
        EXPECT_LE(peak(loud), Limiter::kCeiling * (1 + 1e-6f)) << amplitude;
        EXPECT_GT(peak(loud), 0.95f * Limiter::kCeiling) << amplitude;
        // The gain moves too smoothly to click: no step is larger than the tone's own.
        EXPECT_LE(largestStep(heard), largestStep(given)) << amplitude;
        // The gain has come back up within half a second of the end of the loud tone.
        EXPECT_NEAR(peak(std::span(heard).last(heard.size() / 4)), 0.2f, 0.002f) << amplitude;
    }
}

TEST(Limiter, NonsenseComesOutAsSilence) {
    Limiter limiter(kRate);
    std::vector<float> heard = tone(0.5f, 0.1f);
    // Indices 1000 and 1001 are the left and right samples of frame 500, which comes out later by
    // the lag.
    heard[1000] = NAN;
    heard[1001] = INFINITY;
    limiter.process(heard);
    EXPECT_TRUE(std::ranges::all_of(heard, [](float sample) { return std::isfinite(sample); }));
    EXPECT_EQ(heard[1000 + 2 * limiter.lagFrames()], 0);
    // The bad frame must not turn down the good ones around it.
    EXPECT_NEAR(peak(heard), 0.5f, 0.001f);
}

} // namespace
} // namespace vantor

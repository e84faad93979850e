/*
 * Plays generated sine tones through the game's audio and measures what comes out. A test starts
 * one or more sources, records for a while, and then asks the recording for its level at a
 * frequency, its loudness, its peak or its largest jump between samples. Because the tones have
 * known frequencies, several can sound together and still be told apart. Changes made during a
 * recording go through a callback that is given the time so far. The last tests also write sound
 * files of their own to check what the decoder takes and refuses.
 */
#include "platform/audio/Audio.h"
#include "platform/audio/Limiter.h"
#include "platform/files/Files.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "support/Listening.h"

#include <ranges>
#include <sndfile.h>

namespace vantor {
namespace {

class AudioTest : public ListeningTest {
protected:
    // Starts a looping source on an object of its own. With the default blend of 0 the position
    // does not affect the sound. The source belongs to its object, so the reference is good only
    // until that object is destroyed.
    static AudioSource& playing(AudioClipPtr clip, Vec3 position = {}, float spatialBlend = 0) {
        Object& holder = Object::create("Sound");
        holder.setPosition(position);
        AudioSource& source = holder.add<AudioSource>();
        source.clip = std::move(clip);
        source.loop = true;
        source.spatialBlend = spatialBlend;
        source.play();
        return source;
    }
};

TEST_F(AudioTest, OneShotsOverlapCountAsPlayingAndAreCutByStop) {
    AudioSource& source = Object::create("Sound").add<AudioSource>();
    source.playOneShot(sineClip(400, 0.5f, 0.3f));
    source.playOneShot(sineClip(900, 2, 0.3f));
    // The 400 Hz tone ends by itself after 0.5 seconds. The 900 Hz tone would last 2 seconds, so
    // its silence after the first second can only come from the stop.
    const Sound heard = listen(1.5f, [&](float time) {
        if (time < 1) {
            EXPECT_TRUE(source.isPlaying());
        } else {
            source.stop();
        }
    });
    EXPECT_GT(heard.part(0, 0.4f).level(400), 0.15f);
    EXPECT_GT(heard.part(0, 0.4f).level(900), 0.15f);
    EXPECT_LT(heard.part(0.6f, 1).level(400), 0.001f);
    EXPECT_GT(heard.part(0.6f, 1).level(900), 0.15f);
    // Starts a quarter of a second after the stop, to leave room for a short fade.
    EXPECT_LT(heard.part(1.25f, 1.5f).peak(), 0.001f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, SourcesKeepTimeUnheardAtTheirPitchAndWhileTheGameIsPaused) {
    Time::setScale(0);
    AudioSource& source = playing(sineClip(400, 1));
    source.loop = false;
    // At pitch 0 the position stands still, so the one-second clip is still playing after 120
    // frames, which are two seconds.
    source.pitch = 0;
    frames(120);
    EXPECT_TRUE(source.isPlaying());
    // At pitch 2 the clip takes half a second, or 30 frames: it must still play after 28 and be
    // over after 32.
    source.pitch = 2;
    frames(28);
    EXPECT_TRUE(source.isPlaying());
    frames(4);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, ChangingTheClipOrSwitchingOffEndsPlayback) {
    AudioSource& source = playing(sineClip(400, 1));
    source.clip = sineClip(900, 1);
    EXPECT_FALSE(source.isPlaying());
    source.playOnEnable = true;
    source.object().setActive(false);
    // Playing on an object that is switched off does nothing.
    source.play();
    EXPECT_FALSE(source.isPlaying());
    source.object().setActive(true);
    // Switching the object on starts the new clip. The range searched includes 400 Hz, so the old
    // clip would be noticed.
    EXPECT_NEAR(listenSettled(0.3f).strongestHertz(300, 1000), 900, 10);
}

TEST_F(AudioTest, NothingClicks) {
    AudioSource& source = playing(sineClip(53, 1));
    // 0.105 seconds are 5.565 waves of 53 Hz, so the sound starts in the middle of a swing and not
    // at zero, where a missing fade-in would go unnoticed.
    source.setTime(0.105f);
    const Sound heard = listen(3, [&](float time) {
        const int frame = roundToInt(time * 60);
        source.volume = frame % 20 < 10 ? 1.7f : 0.0f;
        // Over 28 frames the pitch goes 1, 2, 1, 0, seven frames each. The volume switches every
        // ten frames, so the two changes keep meeting at different moments.
        source.pitch = frame % 14 < 7 ? 1.0f : (frame % 28 < 14 ? 2.0f : 0.0f);
        // At frame 85 the volume is on, since 85 % 20 is 5, so the stop cuts into an audible
        // sound.
        if (frame == 85) source.stop();
        if (frame == 100) source.play();
    });
    EXPECT_GT(heard.peak(), 0.25f);
    EXPECT_LT(heard.peak(), 0.5f) << "the volume is clamped to 1";
    // A click is a jump between neighbouring samples, so the largest step must stay small through
    // all the switching.
    EXPECT_LT(heard.largestStep(), 0.012f);
}

TEST_F(AudioTest, ARecordingStartsWithTheSoundAsItIsAndChunksJoinUp) {
    constexpr float kAmplitude = 0.5f;
    AudioSource& hum = playing(sineClip(220, 1, kAmplitude));
    // The hum is well under way before the first recording begins, so a soft or silent start of
    // the recording could not come from the source.
    engine.advance(0.7f);
    const Sound first = listen(0.5f);
    const Sound second = listen(0.5f);
    for (const auto& [name, chunk] : {std::pair{"first", first}, {"second", second}}) {
        // Whole cycles of the hum.
        const float steady = chunk.part(0.1f, 0.4f).rms();
        EXPECT_GT(steady, 0.1f) << name;
        // Five cycles, about 23 milliseconds, must be within 5 % of the steady loudness, and the
        // first cycle alone within 10 %. Whole cycles keep the result independent of where in the
        // wave the recording starts.
        EXPECT_NEAR(chunk.part(0, 5 / 220.0f).rms(), steady, 0.05f * steady) << name;
        EXPECT_NEAR(chunk.part(0, 1 / 220.0f).rms(), steady, 0.1f * steady) << name;
    }
    Sound joined = first;
    joined.samples.insert(joined.samples.end(), second.samples.begin(), second.samples.end());
    // The steepest change of a sine between two samples is 2 pi times frequency over sample rate,
    // times amplitude. A gap or repeat at the joint would exceed it.
    const float oneStep = 2 * kPi * 220 / Audio::kSampleRate * kAmplitude;
    EXPECT_LT(joined.largestStep(), 1.5f * oneStep) << "no gap where one chunk meets the next";
    hum.stop();

    // A sound that begins with the recording is heard whole too.
    Object::create("Knock").add<AudioSource>().playOneShot(sineClip(1000, 0.1f, kAmplitude));
    const Sound knock = listen(0.2f);
    EXPECT_GT(knock.part(0, 0.05f).level(1000), 0.1f);
    // If the beginning were lost or faded in, the first half of the knock would be weaker than the
    // second.
    EXPECT_NEAR(knock.part(0, 0.05f).level(1000), knock.part(0.05f, 0.1f).level(1000), 0.01f);
}

TEST_F(AudioTest, LowPassCutsAtItsFrequency) {
    for (const float cutoff : {500.0f, 2000.0f}) {
        // The ratio is the tone's frequency over the cutoff. For a cutoff of 500 Hz, 100 Hz must
        // pass almost untouched, 500 Hz at 60 to 80 % and 2000 Hz at under 15 %.
        for (const auto& [ratio, least, most] : {std::tuple{0.2f, 0.95f, 1.05f}, {1, 0.6f, 0.8f}, {4, 0, 0.15f}}) {
            AudioSource& source = playing(sineClip(cutoff * ratio, 1));
            // Measured before the filter is added, so that the share passed does not depend on the
            // level of the source.
            const float open = listenSettled(0.2f).rms();
            source.object().add<LowPassFilter>().cutoffHz = cutoff;
            const float passed = listenSettled(0.2f).rms() / open;
            EXPECT_TRUE(passed > least && passed < most) << passed << " of " << cutoff * ratio << " Hz";
            source.object().destroyNow();
        }
    }
}

TEST_F(AudioTest, DistanceRollsOffInverselyAsFarAsTheSoundIsSpatial) {
    AudioSource& source = playing(sineClip(400, 1), {0, 0, 8});
    source.minDistance = 2;
    const float flat = listenSettled(0.2f).rms();
    // At distance 8 with a minimum of 2 the full effect leaves 2 / 8 = 0.25. Half spatial mixes
    // that with the flat sound: 0.5 + 0.5 * 0.25 = 0.625. A maximum of 4 stops the fall there, at
    // 2 / 4 = 0.5.
    for (const auto& [blend, maxDistance, share] :
         {std::tuple{1.0f, 500.0f, 0.25f}, {0.5f, 500, 0.625f}, {1, 4, 0.5f}}) {
        source.spatialBlend = blend;
        source.maxDistance = maxDistance;
        EXPECT_NEAR(listenSettled(0.2f).rms() / flat, share, 0.01f);
    }
}

TEST_F(AudioTest, ASoundOnTheLeftIsLouderInTheLeftEar) {
    playing(sineClip(400, 1), {-2, 0, 0}, 1);
    const float onTheLeft = listenSettled(0.2f).rms();
    // Turning the listener round moves the sound to the other side, where the same measurement
    // must give less than half.
    ears.setEuler({0, 180, 0});
    EXPECT_GT(onTheLeft, 2 * listenSettled(0.2f).rms());
}

TEST_F(AudioTest, ApproachRaisesThePitchButAnOriginShiftDoesNot) {
    Object& car = playing(sineClip(1000, 1), {0, 0, 60}, 1).object();
    const Sound heard = listen(1.5f, [&](float) {
        // A third of a metre per frame is 20 m/s towards the listener. With sound at about 343
        // m/s, 1000 Hz is heard as 1000 * 343 / (343 - 20), or 1062 Hz. The origin shift amounts
        // to 30 m/s and would spoil this if it were taken for movement.
        car.translate({0, 0, -20.0f / 60});
        Scenes::shiftOrigin({0, 0, 0.5f});
    });
    EXPECT_NEAR(heard.part(1, 1.5f).strongestHertz(900, 1200), 1062, 8);
}

TEST_F(AudioTest, TheLeastImportantLoseTheirVoiceAndComeBackInPlace) {
    // The clip changes its note after a second.
    std::vector<float> notes;
    for (const AudioClipPtr& note : {sineClip(700, 1), sineClip(1300, 1)})
        for (const auto sample : note->samples()) notes.push_back(float(sample) / INT16_MAX);
    // A higher number means less important: this source is the first to lose its voice, while the
    // one with priority 0 keeps its own although it is very quiet.
    playing(AudioClip::fromSamples(notes, Audio::kSampleRate)).priority = 200;
    AudioSource& vital = playing(sineClip(2000, 1));
    vital.priority = 0;
    vital.volume = 0.01f;
    std::vector<Ref<AudioSource>> crowd;
    for (int i = 0; i < 300; ++i) crowd.emplace_back(playing(sineClip(100, 0.1f, 0.004f)));

    const Sound crowded = listenSettled(0.8f);
    EXPECT_GT(crowded.level(2000), 0.002f);
    EXPECT_LT(crowded.level(700), 0.0005f);
    for (const auto& source : crowd) source->stop();
    // The crowd kept this source silent for the whole first note. Hearing 1300 Hz now shows that
    // its position moved on meanwhile; a restart would give 700 Hz.
    EXPECT_GT(listenSettled(0.3f).level(1300), 0.2f);
}

TEST_F(AudioTest, AReverbZoneAddsATailNearItOnly) {
    Object& cave = Object::create("Cave");
    cave.add<ReverbZone>().preset = ReverbPreset::Cave;
    // The sound lasts 0.1 seconds, so whatever is heard from 0.4 seconds on is reverberation.
    const auto tail = [&] {
        Audio::playAt(sineClip(500, 0.1f), {});
        return listen(0.8f).part(0.4f, 0.8f).rms();
    };
    EXPECT_GT(tail(), 0.002f);
    cave.setPosition({20, 0, 0});
    EXPECT_LT(tail(), 0.0001f);
}

TEST_F(AudioTest, TheMixNeverClipsAndSurvivesNonsense) {
    // Twelve tones of full amplitude, from 200 to 607 Hz, would add up to far more than full scale
    // without limiting.
    for (int i = 0; i < 12; ++i) playing(sineClip(200 + 37.0f * float(i), 1, 1));
    for (const float nonsense : {NAN, INFINITY, -INFINITY}) {
        AudioSource& source = playing(sineClip(300, 1), {1, 0, 0}, 1);
        source.pitch = source.minDistance = source.maxDistance = source.dopplerLevel = nonsense;
        playing(sineClip(300, 1)).volume = nonsense;
    }
    const Sound heard = listen(1);
    // This also catches a mix that has turned into NaN, since any comparison with NaN is false.
    EXPECT_GT(heard.rms(), 0.1f);
    EXPECT_LT(heard.peak(), 1.001f);
}

TEST_F(AudioTest, FullVolumeLayersStayUnderFullScaleAndQuietSoundsKeepTheirLevel) {
    AudioSource& quiet = playing(sineClip(440, 1, 0.2f));
    const float alone = listenSettled(1).level(440);
    quiet.volume = 0.5f;
    // Half the volume gives half the level, so the limiter leaves a quiet sound alone.
    EXPECT_NEAR(listenSettled(1).level(440) / alone, 0.5f, 0.005f);

    std::vector<Ref<Object>> layers;
    for (int i = 0; i < 12; ++i) layers.emplace_back(playing(sineClip(200 + 37.0f * float(i), 1, 1)).object());
    listen(1);
    // Takes the samples of both channels and not just the one recording that listen returns.
    const float loudest = std::ranges::max(stereo | std::views::transform([](float s) { return std::abs(s); }));
    // A decibel under full scale, where a recording would clip.
    EXPECT_NEAR(loudest, Limiter::kCeiling, 0.05f);
    EXPECT_LT(loudest, 0.9f);

    for (const Ref<Object>& layer : layers) layer->destroyNow();
    quiet.volume = 1;
    // Once the layers are gone the limiter has to let go again and give the quiet sound its old
    // level.
    EXPECT_NEAR(listenSettled(1).level(440) / alone, 1, 0.005f);
}

TEST_F(AudioTest, DecodesByContentPlaysWhatIsLeftOfACutFileAndSaysWhyItRefuses) {
    // An Ogg file cut short loses its last page, which in a shorter file may be its only one.
    constexpr float kSeconds = 3;
    // Writes a tone in the given format whatever the extension says, and returns its path. Each
    // sample is repeated once per channel because the channels are interleaved, and sf_write_short
    // counts single values, not frames. Closing the file completes it, so that has to happen
    // before it is read.
    const auto write = [&](const std::string& name, int format, int channels = 2) {
        const std::string path = data.path() + "/" + name;
        SF_INFO info{.samplerate = Audio::kSampleRate, .channels = channels, .format = format};
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        const AudioClipPtr mono = sineClip(220, kSeconds);
        std::vector<std::int16_t> tone;
        for (const std::int16_t sample : mono->samples()) tone.insert(tone.end(), channels, sample);
        sf_write_short(file, tone.data(), std::ssize(tone));
        sf_close(file);
        return path;
    };
    // Writes a shortened copy under a new name. A negative number is how many bytes to take off
    // the end, any other how many to keep.
    const auto cut = [&](const std::string& path, std::ptrdiff_t keep) {
        std::string bytes = *Files::read(path);
        bytes.resize(keep < 0 ? bytes.size() + keep : std::size_t(keep));
        return data.write("cut " + Files::fileName(path), bytes);
    };
    // Each is named as another kind.
    constexpr int kWav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    for (const auto& [name, format] : {std::pair{"wav.ogg", kWav},
                                       {"aiff.WAV", SF_FORMAT_AIFF | SF_FORMAT_PCM_16},
                                       {"ogg.mp3", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
                                       {"mp3.wav", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III}}) {
        // Starts as something other than empty, so that a successful load must be seen to clear
        // it.
        std::string problem = "unset";
        const std::string path = write(name, format);
        const AudioClipPtr clip = AudioClip::load(path, &problem);
        ASSERT_TRUE(clip) << name;
        // The margin allows for the padding that lossy formats may add.
        EXPECT_NEAR(clip->length(), kSeconds, 0.06f) << name;
        EXPECT_EQ(problem, "") << name;

        const std::ptrdiff_t size = std::ssize(*Files::read(path));
        for (const std::ptrdiff_t keep : {-1L, size * 3 / 4}) {
            const AudioClipPtr rest = AudioClip::load(cut(path, keep), &problem);
            ASSERT_TRUE(rest) << name << " cut to " << keep << ": " << problem;
            EXPECT_GT(rest->length(), kSeconds / 4) << name << " cut to " << keep;
            EXPECT_LT(rest->length(), keep < 0 ? kSeconds + 0.001f : kSeconds * 0.9f) << name << " cut to " << keep;
            // A file that is cut short still gives a clip, but the problem is reported along with
            // it.
            EXPECT_TRUE(problem.starts_with("cut short")) << name << " cut to " << keep << ": " << problem;
        }
    }
    const std::string wav = write("a.wav", kWav);
    // Each problem is the beginning of the expected message, so what the decoder adds after it may
    // vary. A folder counts as missing, and 30 bytes end inside the WAV header, which leaves
    // nothing to play.
    for (const auto& [path, problem] : std::initializer_list<std::pair<std::string, std::string>>{
             {data.write("text.wav", "RIFF? no, words"), "the decoder refuses it: Format not recognised."},
             {data.write("empty.ogg", ""), "empty"},
             {data.path() + "/none.wav", "missing"},
             {data.path(), "missing"},
             {cut(wav, 30), "the decoder refuses it: "},
             {write("a.au", SF_FORMAT_AU | SF_FORMAT_PCM_16),
              "AU (Sun/NeXT) sound, which the game does not read: it reads WAV, AIFF, Ogg and MP3"},
             {write("many.wav", SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 10), "10 channels, where the game takes 1 to 8"},
         }) {
        std::string said;
        EXPECT_FALSE(AudioClip::load(path, &said)) << path;
        EXPECT_TRUE(said.starts_with(problem)) << path << ": " << said;
    }
}

TEST_F(AudioTest, AClipFromAFileSoundsAgainAfterTheSoundCardTookItsSamples) {
    const std::string path = data.path() + "/tone.wav";
    SF_INFO info{.samplerate = Audio::kSampleRate, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    const AudioClipPtr tone = sineClip(440, 1, 0.3f);
    sf_write_short(file, tone->samples().data(), std::ssize(tone->samples()));
    sf_close(file);

    const AudioClipPtr clip = AudioClip::load(path);
    ASSERT_TRUE(clip);
    // A copy, taken before anything is played, to compare with what the clip gives afterwards.
    const std::vector<std::int16_t> decoded = clip->samples();
    // Each recording has a sound card of its own, which asks for the samples again.
    for (int recording = 0; recording < 2; ++recording) {
        AudioSource& source = playing(clip);
        EXPECT_GT(listenSettled(0.5f).level(440), 0.15f) << recording;
        source.object().destroyNow();
    }
    // The samples given after both recordings must be the same as those first decoded.
    EXPECT_EQ(clip->samples(), decoded);
    EXPECT_NEAR(clip->length(), 1, 0.01f);
}

} // namespace
} // namespace vantor

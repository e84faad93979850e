// The sounds file, with clips from the game's own bank in each of the three formats.
#include <sndfile.h>

#include <stdexcept>

#include "SampleBus.h"
#include "content/sounds/RpmCurves.h"
#include "platform/files/Files.h"

namespace vantor::samples {
namespace {

// One section of the sounds file. Rows that leave out the volume get 0.6.
struct SampleSound {
    const char* section;
    const char* file; ///< The bank's clip of that name, in the format of its extension.
    float volume = 0.6f;
};

// Copies go into one folder under their file name alone, so clips from different folders of the
// bank mustn't share a name. One clip may serve several sections, as stalk.wav does.
constexpr SampleSound kEvents[] = {
    {"horn", "bus/horn.wav", 1},
    {"hasOpenDoor", "bus/door_warning.wav"},
    {"turnElectricOn", "bus/power_on.ogg"},
    {"turnElectricOff", "bus/power_off.ogg"},
    {"turnEngineOn", "engine/city/start.ogg"},
    {"turnEngineOff", "engine/city/stop.ogg"},
    {"reverse", "bus/reverse_beeper.wav"},
    {"genericButtonOn", "bus/button_on.wav"},
    {"genericButtonOff", "bus/button_off.wav"},
    {"gearButton", "bus/gear_button.wav"},
    {"parkingBrakeOn", "bus/parking_brake_on.ogg"},
    {"parkingBrakeOff", "bus/parking_brake_off.ogg"},
    {"genericBeep", "bus/beep.wav"},
    {"turnstile", "bus/turnstile.ogg"},
    {"ticketMachine", "bus/validator.wav"},
    {"beamsButton", "bus/stalk.wav"},
    {"blinkersButton", "bus/stalk.wav"},
    {"stopRequest", "bus/bell.mp3"},
    {"brakingWheels", "bus/brake_squeal.wav"},
    {"noiseExtra", "bus/body_rattle.wav"},
    {"peopleTalking", "bus/chatter.ogg"},
    {"airConditioningSlow", "bus/air_conditioning_slow.wav"},
    {"airConditioningFast", "bus/air_conditioning_fast.wav"},
    {"blinkers", "bus/blinker_tick.wav"},
};

void transcode(const std::string& from, const std::string& to, int format) {
    // libsndfile wants the format field zeroed before it opens a file for reading.
    SF_INFO info{};
    SNDFILE* source = sf_open(from.c_str(), SFM_READ, &info);
    if (!source) throw std::runtime_error("cannot read " + from);
    // A frame holds one sample for each channel, so 48000 stereo frames need 96000 floats. The
    // count read and the count written are both in floats, not frames, and can be compared
    // directly.
    std::vector<float> samples(std::size_t(info.frames * info.channels));
    const sf_count_t count = sf_read_float(source, samples.data(), sf_count_t(samples.size()));
    sf_close(source);

    // Opening a file for writing doesn't create its folders.
    Files::createFolders(Files::parentFolder(to));
    // The sample rate and the channels stay as read; only the encoding changes.
    info.format = format;
    SNDFILE* copy = sf_open(to.c_str(), SFM_WRITE, &info);
    if (!copy) throw std::runtime_error("cannot write " + to + ": " + sf_strerror(nullptr));
    const bool whole = sf_write_float(copy, samples.data(), count) == count;
    // The close comes first in the condition, so the file is closed even after a short write. Its
    // result counts too, because the encoder may still have data to put out at that point.
    if (sf_close(copy) != 0 || !whole) throw std::runtime_error("cannot finish writing " + to);
}

// Builds the sounds file section by section, and copies each clip as its section is added.
// addEvent and addLayer hand back the file with the new section still open, so extra keys must be
// added before the next section is. The sample is held by reference and must outlive the writer.
class SoundWriter {
public:
    explicit SoundWriter(const SampleBus& sample) : sample_(sample) {}

    void addEngine() {
        const BusDescription& bus = sample_.bus();
        file_.section("sound_manager").key("max_rpm", curves_.rpmAtRatioOne);
        file_.section("engine_location")
            .position({0, 0.9f, bus.z(bus.body.frontEngine ? 1.2f : bus.body.length - 1.2f)});
        // The drone gets this loudness whole, while shareOf works out a curve for each band from
        // it.
        const Curve loudness = curves_.ramp(650, 0.3f, 2600, 0.46f);
        addLayer("engine/city/drone", "allCams", loudness, curves_.pitchOf(kEngineDrone)).key("is_idle", 1);
        for (const auto& [suffix, cameras] : {std::pair("_inside", "internalCam"), {"_outside", "externalCam"}}) {
            // A band has one clip for the inside camera and one for the outside, both with the
            // same curves, so a change of view swaps the clip alone.
            for (std::size_t band = 0; band < kEngineBands.size(); ++band) {
                addLayer(fmt::format("engine/city/{}{}", kEngineBands[band].name, suffix), cameras,
                         curves_.shareOf(kEngineBands, band, loudness), curves_.pitchOf(kEngineBands[band]));
            }
        }
        addLayer("vehicle/turbo", "allCams", curves_.ramp(1000, 0, 2200, 0.1f), curves_.ramp(900, 0.45f, 2700, 1.35f))
            .key("is_turbo", 1)
            .key("playOnlyWhenAccelerating", 1);
        addLayer("vehicle/retarder", "allCams", curves_.ramp(950, 0, 1700, 0.17f), curves_.ramp(0, 0, 3200, 2))
            .key("is_retarder", 1);
        // No ramps here: the transmission keys set the limits, and those on the next line still go
        // to this section.
        addLayer("vehicle/road", "allCams", {}, {}).key("is_transmission", 1).key("transmissionMinVolume", 0);
        file_.key("transmissionMaxVolume", 0.3).key("transmissionMinPitch", 0.6);
    }

    void addEvents() {
        for (const SampleSound& event : kEvents) addEvent(event.section, event.file, event.volume);
        // Three doors a side are written whatever the bus has. The second on the left gives
        // leftDoor2Open with bus/left_door2_open.ogg.
        for (int door = 1; door <= 3; ++door) {
            for (const auto& [side, clip] : {std::pair("right", "door"), {"left", "left_door"}}) {
                addEvent(fmt::format("{}Door{}Open", side, door), fmt::format("bus/{}{}_open.ogg", clip, door), 0.5f);
                addEvent(fmt::format("{}Door{}Close", side, door), fmt::format("bus/{}{}_close.ogg", clip, door), 0.5f);
            }
        }
        // Besides its own clip, this section names a folder to pick from, which the loop below
        // fills with one clip of each format.
        addEvent("brakePedal", "bus/brake_release1.wav", 0.6f)
            .key("use_random_file", 1)
            .key("random_file_dir", "sounds/air");
        for (const char* name : {"brake_release1.wav", "brake_release2.mp3", "brake_release3.ogg"})
            copyClip(std::string("bus/") + name, "sounds/air/");
        if (!sample_.articulated()) return;
        const BusDescription& bus = sample_.bus();
        addEvent("articulationOnFloor1", "bus/bellows_scrape.wav", 1)
            .position({0, bus.body.skirt, bus.z(bus.body.jointAt)});
    }

    const IniText& file() const { return file_; }

private:
    /// Gives the copy's name within the mod.
    std::string copyClip(const std::string& clip, const std::string& folder = "sounds/") const {
        // The source is a WAV whatever the extension, which only picks the format of the copy:
        // bus/bell.mp3 is read from sounds/bus/bell.wav and comes back as sounds/bell.mp3.
        const std::string baked = fmt::format("sounds/{}/{}.wav", Files::parentFolder(clip), Files::stem(clip));
        const std::string name = folder + Files::fileName(clip);
        if (clip.ends_with(".wav")) {
            copyBaked(baked, sample_.folder + name);
        } else {
            // Any extension but .wav and .ogg ends up as MP3.
            transcode(Files::assetPath("baked/" + baked), sample_.folder + name,
                      clip.ends_with(".ogg") ? SF_FORMAT_OGG | SF_FORMAT_VORBIS
                                             : SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
        }
        return name;
    }

    IniText& addEvent(const std::string& section, const std::string& clip, float volume) {
        return file_.section(section).key("file", copyClip(clip)).key("volume", volume).key("spatialBlend", 0);
    }

    IniText& addLayer(const std::string& clip, const char* cameras, const Curve& volume, const Curve& pitch) {
        // Counted up before use, so the layers run from sound1 without gaps.
        file_.section(fmt::format("sound{}", ++layers_))
            .key("file", copyClip(clip + ".wav"))
            .key("whenToPlay", cameras);
        file_.key("minDist", 12).key("maxDist", 500);
        addPoints('v', volume);
        addPoints('p', pitch);
        return file_;
    }

    void addPoints(char letter, const Curve& curve) {
        constexpr int kMostPoints = 11;
        // A curve of fewer than 11 keys keeps them: two keys give v1x, v1y, v2x and v2y. From 11
        // keys on, it is sampled at even steps from 0 to 1, so point 4 falls at 3 / 10 = 0.3. A
        // curve without keys writes nothing.
        const int count = std::min(int(curve.keys().size()), kMostPoints);
        for (int point = 1; point <= count; ++point) {
            const float x = count < kMostPoints ? curve.keys()[point - 1].time : float(point - 1) / (kMostPoints - 1);
            file_.key(fmt::format("{}{}x", letter, point), x)
                .key(fmt::format("{}{}y", letter, point), curve.evaluate(x));
        }
    }

    const SampleBus& sample_;
    const RpmCurves curves_{panelAtlas::kDialTopRpm};
    IniText file_;
    int layers_ = 0;
};

} // namespace

void writeSounds(const SampleBus& sample) {
    SoundWriter writer(sample);
    writer.addEngine();
    writer.addEvents();
    // Written last, once the clips it names are in place. A clip that can't be converted throws
    // before this.
    sample.write("sounds.txt", writer.file());
}

} // namespace vantor::samples

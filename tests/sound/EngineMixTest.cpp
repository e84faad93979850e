// Listens to the baked sounds through the real mixer.

#include "content/sounds/BusSoundSet.h"
#include "content/sounds/Clips.h"
#include "content/sounds/TrafficSounds.h"
#include "controls/cameras/MouseOrbitCamera.h"
#include "core/QenPrefs.h"
#include "platform/files/Files.h"
#include "platform/math/Random.h"
#include "platform/vehicle/classic/ClassicVehicle.h"
#include "sound/ImpactAudio.h"
#include "sound/QenSomMotorManager.h"
#include "sound/QenSomMotorManagerAI.h"
#include "sound/QenSomMotorNovo.h"
#include "support/Listening.h"

namespace vantor {
namespace {

class EngineMixTest : public ListeningTest {
protected:
    // The former bus goes at once, or its engine would still sound in the next recording. `bus_`
    // is empty on the first call.
    QenSomMotorManager& startEngine(const std::string& kind, float rpm) {
        if (bus_) bus_->destroyNow();
        bus_ = Object::create("Bus");
        QenSomMotorManager& manager = addBusEngineSound(*bus_, {.engine = kind});
        manager.isEngineOn = true;
        manager.engineCurrentRPM = rpm;
        manager.engineCurrentGear = 4;
        return manager;
    }

private:
    Ref<Object> bus_;
};

TEST_F(EngineMixTest, TheFiringNoteFollowsTheRevsWithNoGap) {
    for (const auto& [kind, cylinders] : {std::pair{"coach", 6.0f}, {"city", 6}, {"minibus", 4}}) {
        for (const ZipoCamera camera : {ZipoCamera::camInterna, ZipoCamera::camExternaGiro}) {
            MouseOrbitCamera::QEN_SelCamera = camera;
            QenSomMotorManager& manager = startEngine(kind, 0);
            // The revs climb 220 every half second, from 600 to 3020 in the last step at 5.5 s.
            // Steps rather than a ramp give each slice below one steady note to measure.
            const auto rpmAt = [](float time) { return 600 + 220 * std::floor(time * 2); };
            const Sound heard = listen(6, [&](float time) { manager.engineCurrentRPM = rpmAt(time); });
            // Each slice starts 0.1 s after a step, so the mix can catch up, and ends just as the
            // next step comes.
            for (float time = 0.1f; time < 6; time += 0.5f) {
                const Sound step = heard.part(time, time + 0.4f);
                // In a four-stroke engine a cylinder fires once in two turns, hence 120 and not
                // 60. At 600 rpm six cylinders give 30 Hz and four give 20 Hz.
                const float firing = rpmAt(time) / 120 * cylinders;
                // The search band stays clear of half and double the note, so an octave above or
                // below cannot win the search.
                EXPECT_NEAR(step.strongestHertz(firing * 0.6f, firing * 1.6f), firing, firing * 0.03f) << kind << time;
                EXPECT_TRUE(step.rms() > 0.035f && step.peak() < 0.8f) << kind << time << ": " << step.rms();
            }
        }
    }
}

TEST_F(EngineMixTest, LoadTurboRetarderAndTheCabinCanBeHeard) {
    QenPrefs::SetInt("useTurboAudio", 1);
    QenSomMotorManager& manager = startEngine("coach", 2000);
    // The baseline has the same revs with neither flag set, so that the next two recordings each
    // differ from it by one input.
    const Sound coasting = listenSettled(1);
    manager.tahPerdendoVelocidade = true;
    EXPECT_GT(listenSettled(1).level(740, 790), 2 * coasting.level(740, 790));

    manager.tahPerdendoVelocidade = false;
    manager.gasPedalPressing = true;
    const Sound pulling = listenSettled(1);
    EXPECT_GT(pulling.rms(), 1.15f * coasting.rms());
    EXPECT_GT(pulling.level(3250, 3350), 3 * coasting.level(3250, 3350));

    MouseOrbitCamera::QEN_SelCamera = ZipoCamera::camSalao;
    EXPECT_LT(listenSettled(1).level(1500, 3000), 0.5f * pulling.level(1500, 3000));
}

TEST_F(EngineMixTest, AHundredVehiclesDoNotTakeThePlayersVoice) {
    startEngine("city", 1460);
    // 73 Hz is the firing note of six cylinders at 1460 rpm: 1460 / 120 * 6.
    const float alone = listenSettled(2).level(73);
    Rng rng;
    for (int i = 0; i < 100; ++i) {
        Object& car = Object::create("Car");
        car.setPosition({rng.range(-60.0f, 60.0f), 0, rng.range(30.0f, 90.0f)});
        const TrafficSounds sounds = fitTrafficSounds(car, TrafficVoice(i % 3));
        sounds.manager->isEngineOn = true;
        sounds.manager->engineCurrentRPM = rng.range(0.0f, sounds.manager->maxRPMLimit);
    }
    const Sound crowded = listenSettled(2);
    EXPECT_NEAR(crowded.level(73), alone, alone * 0.2f);
    EXPECT_LT(crowded.peak(), 0.9f);
}

/// Heard from the chase camera, which stands a coach's length and more behind the front that meets a wall.
TEST_F(EngineMixTest, AKnockStandsOutOverTheEngineAtFullThrottle) {
    MouseOrbitCamera::QEN_SelCamera = ZipoCamera::camExternaGiro;
    QenPrefs::SetInt("useTurboAudio", 1);
    QenSomMotorManager& manager = startEngine("coach", 2300);
    manager.gasPedalPressing = true;
    Object& bus = manager.object();
    bus.setPosition({0, 0, 12});
    addImpactSounds(bus);
    const auto& audio = *bus.get<ImpactAudio>();
    const Sound pulling = listenSettled(1);
    float loudest = 0;
    for (float time = 0; time < 1; time += 0.1f) loudest = std::max(loudest, pulling.part(time, time + 0.1f).peak());

    for (const float hardness : {0.0f, -1.0f}) {
        // A knock at 20 km/h, which is a walking pace into a wall for a bus.
        playImpact(bus, audio.impacts, audio.audioClipTemplate,
                   {.velocity = {0, 0, -5.6f}, .position = {0, 1, 12}, .hardness = hardness});
        EXPECT_GT(listen(0.15f).peak(), 1.25f * loudest) << hardness;
        // Lets the knock die away, so that the second hardness is not measured on top of the
        // first.
        listen(1.5f);
    }
}

TEST_F(EngineMixTest, TheSelfContainedEngineFiresAtItsRevs) {
    fitLorryEngine(Object::create("Lorry").add<QenSomMotorNovo>(), 1500, true);
    EXPECT_NEAR(listenSettled(1).strongestHertz(50, 110), 75, 1.5f);
}

TEST_F(EngineMixTest, NoClipIsSilentOrJumpsAtItsEnds) {
    // A named `std::function` lets the lambda call itself for the inner folders. `folder` is empty
    // or ends in a slash, since names are joined straight on to it.
    const std::function<int(const std::string&)> checkFolder = [&](const std::string& folder) {
        const std::string path = Files::assetPath("baked/sounds/" + folder);
        int count = 0;
        for (const std::string& inner : Files::listFolders(path)) count += checkFolder(folder + inner + "/");
        for (const std::string& file : Files::listFiles(path)) {
            const AudioClipPtr clip = bankClip(folder + Files::stem(file));
            Sound sound;
            for (const auto sample : clip->samples()) sound.samples.push_back(float(sample) / INT16_MAX);
            const float end = clip->length();
            // A looped clip jumps from its last sample to its first. That jump is held against the
            // largest step in the 10 ms at either end: with steps of 0.01 nearby it may be up to
            // 0.013.
            const float nearby =
                std::max(sound.part(0, 0.01f).largestStep(), sound.part(end - 0.01f, end).largestStep());
            EXPECT_LE(std::abs(sound.samples.front() - sound.samples.back()), 1.2f * nearby + 0.001f) << folder << file;
            EXPECT_TRUE(sound.peak() > 0.03f && sound.peak() < 0.99f) << folder << file;
            ++count;
        }
        return count;
    };
    // The count takes in the nested folders. Without this check an empty folder would pass, as no
    // clip would have been tested.
    EXPECT_GT(checkFolder(""), 100);
}

} // namespace
} // namespace vantor

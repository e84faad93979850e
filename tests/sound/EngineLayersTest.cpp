/*
 * Plays engine sounds under set conditions and checks the volume, the pitch and which sources
 * exist. The first fixture hangs layers under a manager, whose speed, pedal, gear and camera
 * decide what each layer does. The second tests a component that holds all its loops itself and
 * makes and drops their sources as they become audible. Changes only show after the engine has
 * run, so each test sets fields, advances by frames or seconds, and then reads.
 */
#include "controls/cameras/MouseOrbitCamera.h"
#include "sound/QenSomMotor.h"
#include "sound/QenSomMotorAI.h"
#include "sound/QenSomMotorManager.h"
#include "sound/QenSomMotorManagerAI.h"
#include "sound/QenSomMotorNovo.h"
#include "support/Listening.h"

namespace vantor {
namespace {

// A single key, so the curve gives this value wherever it is read.
Curve flat(float value) { return {{0, value}}; }

class EngineLayersTest : public EngineTest {
protected:
    EngineLayersTest() { manager.isEngineOn = true; }

    // Each layer sits on a child object of its own. Its volume curve is 0.4 throughout, and its
    // pitch rises from 0 to 2, so the expected numbers below can be worked out by hand.
    template <class Layer = QenSomMotor> Layer& addLayer(Object& parent) {
        Layer& layer = parent.addChild("Layer").add<Layer>();
        layer.onClip = sineClip(100, 0.1f);
        layer.volCurve = flat(0.4f);
        layer.pitchCurve = Curve::linear({{0, 0}, {1, 2}});
        return layer;
    }

    QenSomMotorManager& manager = Object::create("Engine").add<QenSomMotorManager>();
};

TEST_F(EngineLayersTest, EachRoleSetsItsVolume) {
    manager.currentSpeed = 40;
    manager.engineCurrentGear = 4;
    manager.gasPedalPressing = true;
    manager.gasPedalValueToSet = 0.5f;
    // Volumes start from 0.4 times the multiplier. The idle layer keeps 0.4 * 4 = 1.6, while the
    // low-pass layer with the same multiplier stops at 1; the transmission layer gives 0.3 instead
    // of 0.8.
    const std::tuple<bool EngineSoundLayer::*, float, float> cases[] = {
        {&EngineSoundLayer::isIdle, 4, 1.6f},
        {&EngineSoundLayer::useLowPassFilterOn, 4, 1},
        {&EngineSoundLayer::isTransmission, 2, 0.3f},
        {&EngineSoundLayer::isRetarder, 1, 0},
        {&EngineSoundLayer::playOnlyOnSelectedGears, 1, 0},
        {&EngineSoundLayer::playOnlyWhenAccelerating, 1, 0.6f},
    };
    for (const auto& [role, multiplier, volume] : cases) {
        // Earlier layers stay under the manager, so each case reads only the source of the layer
        // it just made.
        QenSomMotor& layer = addLayer(manager.object());
        layer.*role = true;
        layer.volMultiplier = multiplier;
        frames(2);
        EXPECT_FLOAT_EQ(layer.asOn->volume, volume);
    }
}

TEST_F(EngineLayersTest, EachCameraHearsItsOwnLayers) {
    std::vector<Ref<QenSomMotor>> layers;
    for (int kind = 0; kind < 5; ++kind) {
        layers.emplace_back(addLayer(manager.object()));
        layers.back()->typeCam = QenSomMotor::whenToPlay(kind);
    }
    // All, driver, passenger, external, internal.
    for (const auto& [camera, expected] :
         {std::pair{1, "++--+"}, {6, "++--+"}, {2, "+-+-+"}, {4, "+--+-"}, {0, "+++++"}}) {
        // The selected camera is static and outlives the test, and the last pair leaves it at 0.
        MouseOrbitCamera::QEN_SelCamera = ZipoCamera(camera);
        frames(1);
        std::string heard;
        for (const auto& layer : layers) heard += layer->asOn->isPlaying() ? '+' : '-';
        EXPECT_EQ(heard, expected) << camera;
    }
    // Even the layer meant for all cameras falls silent with the engine.
    manager.isEngineOn = false;
    frames(1);
    EXPECT_FALSE(layers[0]->asOn->isPlaying());
}

TEST_F(EngineLayersTest, UnwantedLayersGoAndAZeroLimitStaysFinite) {
    // Held as a Ref, which turns false once the layer is destroyed; a plain reference would
    // dangle.
    const Ref<QenSomMotor> turbo = addLayer(manager.object());
    turbo->isOptionalTurbo = true;
    // Its parent has no manager above it, which leads to the one log line expected below.
    const Ref<QenSomMotor> orphan = addLayer(Object::create("Elsewhere"));
    const QenSomMotor& plain = addLayer(manager.object());
    manager.engineCurrentRPM = 900;
    manager.maxRPMLimit = 0;
    frames(2);
    EXPECT_FALSE(turbo || orphan);
    EXPECT_EQ(log.count("Nao achou o manager do som do bus no objeto Layer"), 1);
    // With a limit of 0, 900 / 0 would be infinite. A pitch of exactly 0 is the curve's value at
    // its start, and a NaN would fail the comparison.
    EXPECT_EQ(plain.asOn->pitch, 0);
}

TEST_F(EngineLayersTest, TrafficIsQuieterBehindClosedWindows) {
    auto& traffic = Object::create("Car").add<QenSomMotorManagerAI>();
    traffic.isEngineOn = true;
    const auto& layer = addLayer<QenSomMotorAI>(traffic.object());
    frames(2);
    EXPECT_FLOAT_EQ(layer.asOn->volume, 0.4f * 0.7f);
}

TEST_F(EngineLayersTest, TheReverbZoneFollowsItsSetting) {
    // Cave comes again after Off, so the zone must be made anew after being removed, and there is
    // one left for the disabling below to take away.
    for (const auto preset : {ReverbPreset::Cave, ReverbPreset::Room, ReverbPreset::Off, ReverbPreset::Cave}) {
        manager.reverbZoneSetting = preset;
        frames(1);
        const auto zone = manager.object().get<ReverbZone>();
        EXPECT_EQ(zone ? zone->preset : ReverbPreset::Off, preset);
    }
    manager.setEnabled(false);
    EXPECT_FALSE(manager.object().get<ReverbZone>());
}

class SelfContainedEngineTest : public EngineTest {
protected:
    SelfContainedEngineTest() {
        // The medium loops get no clip, which is why medOff is expected to have no source.
        sound.idleClip = sound.lowOnClip = sound.lowOffClip = sound.highOnClip = sound.maxRPMClip = sineClip(100, 0.1f);
        sound.idleVolCurve = Curve::linear({{0, 1}, {0.2f, 0}});
        sound.lowVolCurve = sound.highVolCurve = flat(0.8f);
        sound.maxRPMVolCurve = Curve::linear({{0.9f, 0}, {1, 1}});
    }

    QenSomMotorNovo& sound = Object::create("Engine").add<QenSomMotorNovoBKP>();
};

TEST_F(SelfContainedEngineTest, ThePedalCrossfadesAndOnlyAudibleLoopsHaveSources) {
    engine.advance(1);
    EXPECT_TRUE(sound.engineIdle && sound.lowOff && !sound.lowOn && !sound.medOff);

    sound.engineCurrentRPM = 3500;
    sound.gasPedalPressing = true;
    frames(3);
    // Three frames move a quarter of the 0.8 from the off loop to the on loop: 0.2 and 0.6.
    EXPECT_NEAR(sound.lowOn->volume, 0.2f, 0.01f);
    EXPECT_NEAR(sound.lowOff->volume, 0.6f, 0.01f);
    engine.advance(2);
    // Once faded out, the loops lose their sources as well as their volume.
    EXPECT_FALSE(sound.engineIdle || sound.lowOff);

    sound.engineCurrentRPM = 7000;
    frames(3);
    EXPECT_NEAR(sound.highOn->volume, 0.8f / 3.3f, 0.01f);
}

TEST_F(SelfContainedEngineTest, ReversingHoldsTheOffLoopsAndNeedsItsClip) {
    sound.reversingClip = sound.idleClip;
    sound.reversingVolCurve = flat(0.3f);
    engine.advance(2);
    sound.isReversing = true;
    sound.masterVolume = 0.5f;
    frames(2);
    // The reversing loop takes the master volume at once, 0.3 * 0.5, while the off loop still
    // stands at 0.8 after the same two frames.
    EXPECT_FLOAT_EQ(sound.reversing->volume, 0.15f);
    EXPECT_NEAR(sound.lowOff->volume, 0.8f, 0.01f);

    // Taking the clip away in mid-reverse must clear both flags and the source within one frame.
    sound.reversingClip = nullptr;
    frames(1);
    EXPECT_FALSE(sound.enableReverseGear || sound.isReversing || sound.reversing);
}

TEST_F(SelfContainedEngineTest, DisablingRemovesEverySource) {
    frames(2);
    sound.setEnabled(false);
    // Sources are looked for only after half a second, and one found on the object would mean a
    // loop was left behind.
    engine.advance(0.5f);
    EXPECT_FALSE(sound.object().get<AudioSource>());
    sound.setEnabled(true);
    engine.advance(0.2f);
    EXPECT_TRUE(sound.engineIdle);
}

} // namespace
} // namespace vantor

/*
 * Builds a bus's engine sound as one holder object with a manager and a set of layers for each
 * place it is heard from. A layer is a child with one clip. Firing and whine layers carry volume
 * and pitch curves over the ratio of engine speed to the gauge's top, while running noise carries
 * plain ranges instead. The manager and the curves take that top speed from the same plan.
 */
#include "content/sounds/BusSoundSet.h"
#include "content/sounds/Clips.h"
#include "content/sounds/RpmCurves.h"
#include "sound/QenSomMotor.h"
#include "sound/QenSomMotorManager.h"

namespace vantor {
namespace {

using Cameras = QenSomMotor::whenToPlay;

constexpr float kIdleRpm = 650;
constexpr float kFullRpm = 2600;
constexpr float kTopSpeedKmh = 110;

/// Where the engine is heard from.
struct Perspective {
    const char* clipSuffix;
    Cameras cameras;
    // Reaches the layers as their Doppler amount.
    float spatialBlend;
    float fullVolumeWithin;
    float engineVolume;
    float windVolume;
};
constexpr Perspective kPerspectives[] = {
    {"_inside", Cameras::internalCam, 0.3f, 6, 1, 0.1f},
    {"_outside", Cameras::externalCam, 1, 14, 0.9f, 0.2f},
};

class LayerBuilder {
public:
    // Keeps references to the holder and the view, so both must outlive the builder. The plan is
    // read only here.
    LayerBuilder(Object& holder, const BusSoundPlan& plan, const Perspective& view)
        : holder_(holder), folder_("engine/" + plan.engine + "/"), curves_{plan.rpmGaugeTop}, view_(view) {}

    // The drone carries the whole loudness curve at every speed, and the four bands divide the
    // same curve among them. The two load bands divide a second, quieter one.
    void addFiring() {
        // With a gauge top of 3200 this runs from 0.3 at ratio 0.203 to 0.46 at 0.8125.
        const Curve loudness = curves_.ramp(kIdleRpm, 0.3f, kFullRpm, 0.46f);
        // The name takes no view suffix, so both views play the same drone, unlike the bands.
        QenSomMotor& drone = add(folder_ + kEngineDrone.name, loudness, curves_.pitchOf(kEngineDrone));
        drone.isIdle = true;
        for (std::size_t band = 0; band < kEngineBands.size(); ++band) addBand(kEngineBands, band, loudness);

        const Curve underLoad = curves_.ramp(kIdleRpm, 0.14f, kFullRpm, 0.26f);
        for (std::size_t band = 0; band < kEngineLoadBands.size(); ++band)
            addBand(kEngineLoadBands, band, underLoad).playOnlyWhenAccelerating = true;
    }

    void addWhines() {
        QenSomMotor& turbo =
            add("vehicle/turbo", curves_.ramp(1000, 0, 2200, 0.1f), curves_.ramp(900, 0.45f, 2700, 1.35f));
        turbo.isOptionalTurbo = true;
        turbo.playOnlyWhenAccelerating = true;

        // The pitch is proportional to the engine speed and reaches 1 at 1600 rpm, halfway to the
        // 3200 that gives 2.
        add("vehicle/retarder", curves_.ramp(950, 0, 1700, 0.17f), curves_.ramp(0, 0, 3200, 2)).isRetarder = true;

        // The straight-cut gears: a manual box's first two, and reverse in an automatic, whose mode number is 2.
        QenSomMotor& lowGears = add("vehicle/low_gear", curves_.ramp(700, 0, 2000, 0.04f), curves_.ramp(0, 0, 3200, 2));
        lowGears.playOnlyWhenAccelerating = true;
        lowGears.playOnlyOnSelectedGears = true;
        lowGears.maxGearToPlay = 2;
    }

    // Only the wind's volume differs in these ranges between the views.
    void addRunningNoise() {
        addBySpeed("vehicle/transmission", 0.05f, 1.7f, 0.08f);
        addBySpeed("vehicle/road", 0.6f, 1.3f, 0.36f);
        addBySpeed("vehicle/wind", 0.4f, 1.4f, view_.windVolume);
    }

private:
    QenSomMotor& add(const std::string& clip, Curve volume, Curve pitch) {
        QenSomMotor& layer = holder_.addChild(clip.substr(clip.rfind('/') + 1)).add<QenSomMotor>();
        layer.onClip = bankClip(clip);
        layer.volCurve = std::move(volume);
        layer.pitchCurve = std::move(pitch);
        layer.volMultiplier = view_.engineVolume;
        layer.typeCam = view_.cameras;
        layer.dopplerAmount = view_.spatialBlend;
        layer.onMinDist = view_.fullVolumeWithin;
        layer.onMaxDist = 2000;
        // The engine's own loops are baked as they sound inside; the shared ones are muffled here.
        layer.useLowPassFilterOn = view_.cameras == Cameras::internalCam && !clip.starts_with(folder_);
        layer.lowPassFilterCutoffOn = 2600;
        return layer;
    }

    // Band 1 of a coach heard from inside loads "engine/coach/low_inside".
    QenSomMotor& addBand(std::span<const EngineClip> bands, std::size_t index, const Curve& loudness) {
        const EngineClip& clip = bands[index];
        return add(folder_ + clip.name + view_.clipSuffix, curves_.shareOf(bands, index, loudness),
                   curves_.pitchOf(clip));
    }

    // The curves stay empty, since these layers are described by the transmission ranges set
    // below.
    void addBySpeed(const std::string& clip, float lowestPitch, float highestPitch, float volume) {
        QenSomMotor& layer = add(clip, {}, {});
        layer.isTransmission = true;
        layer.transmissionMinPitch = lowestPitch;
        layer.transmissionMaxPitch = highestPitch;
        layer.transmissionMinVolume = 0;
        layer.transmissionMaxVolume = volume;
    }

    Object& holder_;
    std::string folder_;
    RpmCurves curves_;
    const Perspective& view_;
};

} // namespace

QenSomMotorManager& addBusEngineSound(Object& root, const BusSoundPlan& plan) {
    Object& holder = root.addChild("SomMotorManager", plan.enginePosition);
    QenSomMotorManager& manager = holder.add<QenSomMotorManager>();
    // The curves are laid over ratios of this same figure, so the two must change together.
    manager.maxRPMLimit = plan.rpmGaugeTop;
    manager.maxSpeed = kTopSpeedKmh;
    // Each view adds 13 layers: seven for firing, three whines and three for running noise. All 26
    // are siblings under the one holder, told apart by their cameras.
    for (const Perspective& view : kPerspectives) {
        LayerBuilder layers(holder, plan, view);
        layers.addFiring();
        layers.addWhines();
        layers.addRunningNoise();
    }
    return manager;
}

} // namespace vantor

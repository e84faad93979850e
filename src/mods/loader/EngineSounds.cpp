// The layers of the engine's sound.
#include <algorithm>

#include "bus/QENControlesBus.h"
#include "core/QenUtils.h"
#include "core/UnusableFile.h"
#include "mods/loader/CarregaModBusV1.h"
#include "platform/files/Log.h"
#include "sound/QenSomMotor.h"
#include "sound/QenSomMotorManager.h"

namespace vantor {
namespace {

// The position in the list becomes the enum's value, so the names have to keep the order of
// `whenToPlay`: "externalCam" gives 3. An unknown word gives 0, the same as "allCams".
QenSomMotor::whenToPlay camerasOf(const std::string& text) {
    constexpr std::string_view kNames[] = {"allCams", "driverCam", "passengerCam", "externalCam", "internalCam"};
    const auto found = std::ranges::find(kNames, text);
    return QenSomMotor::whenToPlay(found == std::end(kNames) ? 0 : found - kNames);
}

/// The points `letter` + "1x", "1y", "2x" ... A list without an end gives a plain ramp instead.
Curve readCurve(const ModSection& keys, char letter, const char* what) {
    // Stands for a key that is not there. It lies under -1, so a point with neither key meets the
    // test for the end of the list.
    constexpr float kAbsent = -999;
    Curve curve;
    for (int point = 1; point <= ModIni::kMostListed; ++point) {
        bool refused = false;
        const auto read = [&](const std::string& key, Span span) {
            const float value = keys.number(key, kAbsent, span);
            // A key that is there and still comes back as the default was turned down by number().
            // Without this distinction, a point with two bad values would be taken for the end of
            // the list.
            refused = refused || (keys.has(key) && value == kAbsent);
            return value;
        };
        const float x = read(fmt::format("{}{}x", letter, point), span::kCurveX);
        const float y = read(fmt::format("{}{}y", letter, point), span::kCurveY);
        if (refused) continue; // The line has said so; the points after it still count.
        // With points (0, 0) and (1, 1) and no keys for a third, x and y are both -999 on the
        // third pass, and the curve is returned with two keys.
        if (x < -1 && y < -1) {
            curve.smoothSlopes();
            return curve;
        }
        curve.addKey({x, y});
    }
    // Reached after kMostListed points without an end. The keys gathered until then are dropped
    // for a straight line from (0, 0) to (1, 1).
    Log::error("Aplicando curva default ao {} do som {}", what, keys.name());
    return Curve::linear({{0, 0}, {1, 1}});
}

void readLayer(QenSomMotor& layer, const ModSection& keys) {
    layer.typeCam = camerasOf(keys.text("whenToPlay", "allCams"));
    layer.useLowPassFilterOn = keys.isOne("useLowPassFilter", false);
    layer.lowPassFilterCutoffOn = keys.number("lowPassFilterCuttoff", 5000, span::kCutoff);
    layer.onPitchMultiplier = keys.number("pitchMultiplier", 1, span::kPitch);
    layer.volMultiplier = keys.number("volumeMultiplier", 1, span::kVolume);
    layer.onMinDist = keys.number("minDist", CarregaModBusV1::kFullVolumeDistance, span::kDistance);
    layer.onMaxDist = keys.number("maxDist", 100, span::kDistance);
    CarregaModBusV1::keepFadeBeyondFullVolume(layer.onMinDist, layer.onMaxDist, keys);
    layer.dopplerAmount = keys.number("spatialBlend", 0.5f, span::kShare);
    layer.isIdle = keys.isOne("is_idle", false);
    layer.isRetarder = keys.isOne("is_retarder", false);
    layer.isTransmission = keys.isOne("is_transmission", false);
    layer.isOptionalTurbo = keys.isOne("is_turbo", false);
    // The keys of this block, like those of the gear range below, are read only with their flag
    // on; otherwise the layer's own values stay.
    if (layer.isTransmission) {
        layer.transmissionMinPitch = keys.number("transmissionMinPitch", 0.2f, span::kPitch);
        layer.transmissionMaxPitch = keys.number("transmissionMaxPitch", 1.1f, span::kPitch);
        layer.transmissionMinVolume = keys.number("transmissionMinVolume", 0.1f, span::kVolume);
        layer.transmissionMaxVolume = keys.number("transmissionMaxVolume", 0.2f, span::kVolume);
    }
    layer.playOnlyWhenAccelerating = keys.isOne("playOnlyWhenAccelerating", false);
    layer.playOnlyOnSelectedGears = keys.isOne("playOnlyOnSelectedGears", false);
    if (layer.playOnlyOnSelectedGears) {
        layer.minGearToPlay = keys.integer("minGearToPlay", 1, span::kGear);
        layer.maxGearToPlay = keys.integer("maxGearToPlay", 3, span::kGear);
    }
    layer.volCurve = readCurve(keys, 'v', "volume");
    layer.pitchCurve = readCurve(keys, 'p', "pitch");
}

} // namespace

void CarregaModBusV1::loadEngineSounds(const ModIni& file) {
    // The manager and the engine's position come before the layers: each layer refers to the
    // manager, and addSoundObject uses both this object and the position.
    objSomManager = baseDoBus1->addChild("SomMotorManager");
    auto& manager = objSomManager->add<QenSomMotorManager>();
    manager.maxRPMLimit = file["sound_manager"].number("max_rpm", 3000, span::kTopRevs);
    bus_->usarSomMotorManager = true;
    bus_->scriptSomMotorManager = manager;
    posicaoSomMotorProSom = file["engine_location"].LePosicaoVector3();

    for (const ModSection& section : file.numbered("sound")) {
        // A layer whose file cannot be used is left out, and the sections after it still count.
        const std::string path = folder_ + section.text("file");
        // has() is asked first, so a section without the key is passed over before its path is
        // looked up.
        if (!section.has("file") || !findModFile(path, "Som inexistente: ", Log::Level::Error)) continue;
        auto& layer = addSoundObject(section.name(), section, section.flag("usePosEngine", true)).add<QenSomMotor>();
        layer.somMng = manager;
        layer.onClip = QenUtils::CarregaSom(path);
        readLayer(layer, section);
    }
}

void CarregaModBusV1::keepFadeBeyondFullVolume(float& minDist, float maxDist, const ModSection& keys) {
    if (minDist <= maxDist) return;
    // minDist 20 with maxDist 10 becomes 1, and minDist 2 with maxDist 0.5 becomes 0.5, so the
    // result does not exceed maxDist.
    minDist = std::min(kFullVolumeDistance, maxDist);
    keys.replaced("minDist", fmt::format("beyond maxDist={}", maxDist), fmt::format("{} serves instead", minDist));
}

/// A sound on a body part that the bus lacks stays behind in the world.
Object& CarregaModBusV1::addSoundObject(std::string name, const ModSection& section, bool atEngine) const {
    const int part = section.integer("articulated_part", 1, span::kBodyPart);
    Object& object = Object::create(std::move(name));
    // Part 1 goes under the sound manager's object and not directly under the bus's root, so that
    // object has to exist by now.
    object.setParent(part == 1 ? objSomManager : bodyPart(part));
    // The position is local to the parent chosen above, so the engine's place is measured from the
    // rear section when the sound hangs there.
    object.setLocalPosition(atEngine ? posicaoSomMotorProSom : section.LePosicaoVector3());
    return object;
}

} // namespace vantor

#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/math/Math.h"
#include "sound/VehicleAudioSettings.h"

namespace vantor {

class BusController;
class Object;
class QENControlesBus;
class QenSomMotorManager;
class VehicleAudioQen;

struct BusSoundPlan {
    std::string engine = "coach"; ///< "coach", "city" or "minibus".
    Vec3 enginePosition{0, 0.9f, -4.5f};
    float rpmGaugeTop = 3200; ///< The bus scales its engine sound to its rev gauge.
};

/// Gives a built-in bus all its sound: its clips, its engine and, for the rigs that its object has by now, the sound
/// of the classic rig and the impacts of the modular one.
void fitBusSounds(QENControlesBus& bus, const BusSoundPlan& plan);

// The pieces, for a bus that needs only some.
void fitBusClips(BusController& bus, const BusSoundPlan& plan);
QenSomMotorManager& addBusEngineSound(Object& root, const BusSoundPlan& plan);
/// Also gives the simulated engine a bus's revs and gears.
void fitClassicRigSounds(VehicleAudioQen& audio, const BusSoundPlan& plan);
void fitImpactSounds(VehicleAudioSettings::Impacts& impacts);
std::vector<AudioClipPtr> conductorClips();

} // namespace vantor

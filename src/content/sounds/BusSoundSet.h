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

/// Gives a built-in bus all its sound: its clips, its engine and, when its object has the classic rig by now, that
/// rig's sound.
void fitBusSounds(QENControlesBus& bus, const BusSoundPlan& plan);
/// The impact and scrape sounds of a bus off the classic rig, whose vehicle audio plays its own: every such bus that
/// the player drives, built-in or a mod, needs them to be heard hitting things and sliding along them.
void addImpactSounds(Object& root);

// The pieces, for a bus that needs only some.
void fitBusClips(BusController& bus, const BusSoundPlan& plan);
QenSomMotorManager& addBusEngineSound(Object& root, const BusSoundPlan& plan);
/// Also gives the simulated engine a bus's revs and gears.
void fitClassicRigSounds(VehicleAudioQen& audio, const BusSoundPlan& plan);
void fitImpactSounds(VehicleAudioSettings::Impacts& impacts);
/// The drag loops, under `holder`, and the scratches.
void fitScrapeSounds(VehicleAudioSettings::Drags& drags, Object& holder);
std::vector<AudioClipPtr> conductorClips();

} // namespace vantor

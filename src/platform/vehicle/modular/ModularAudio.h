#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/vehicle/modular/VehicleBehaviour.h"

namespace vantor {

/// A modular vehicle's own engine sound: up to seven loops that follow its revs and load. A loop whose source is
/// missing or disabled is left alone.
class ModularAudio : public VehicleBehaviour {
public:
    enum Loop { Idle, Low, High, Exhaust, Turbo, Transmission, Starter, LoopCount };
    std::array<Ref<AudioSource>, LoopCount> engineSources;
    Ref<ModularVehicle> engineOf; ///< The controller that has the engine, when it is not the one on this object.

    /// For a vehicle whose engine sound comes from elsewhere.
    void disableEngineSources();

    void UpdateVehicle() override;
    void OnDisableVehicle() override;

private:
    void playLoop(Loop loop, float volume, float pitch);
};

} // namespace vantor

#pragma once

#include "sound/EngineSoundLayer.h"

namespace vantor {

/// An engine-sound layer of the player's bus: it never loses its voice, and may be heard from some cameras only.
class QenSomMotor : public EngineSoundLayer {
public:
    enum class whenToPlay { allCams, driverCam, passengerCam, externalCam, internalCam };
    whenToPlay typeCam = whenToPlay::allCams;

private:
    int sourcePriority() const override { return 0; }
    bool heardByCamera() const override;
};

} // namespace vantor

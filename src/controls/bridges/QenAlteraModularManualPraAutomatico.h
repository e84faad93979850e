#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace vantor {

/// The automatic gearbox that the bus controller gives a modular bus at its start.
class QenAlteraModularManualPraAutomatico : public Component {
public:
    float clutchLockRPM = 2000;
    float clutchRatioBias = 0.1f;
    std::vector<float> fwdGearRatios{6.7f, 3.81f, 2.29f, 1.48f};
    std::vector<float> revGearRatios{-6.27f};
    float gearTransitionTime = 0.5f; ///< Seconds, as the next.
    float shiftInterval = 1;
    float gearDownRPM = 1500;
    float gearUpRPM = 2600;
    int startGear = 1;
    float nextGearMinSpeed = 3;
    bool strictParkMode = true;
};

} // namespace vantor

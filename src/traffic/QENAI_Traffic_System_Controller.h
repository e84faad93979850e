#pragma once

#include "platform/scene/Component.h"

namespace vantor {

/// Keeps the pools of cars, buses and people from which the traffic is drawn.
class QENAI_Traffic_System_Controller : public Component {
public:
    static inline int maxCars = 10;
    static inline int maxPeds = 10;
    static inline int currentCars = 0;
    static inline int currentPeds = 0;
    static inline bool QENAI_MelhorDetecaoDoPlayer = true; ///< Drivers also look sideways for the player's bus.

    /// Takes everyone off the streets and rebuilds the pools to the current limits.
    static void MatarTodosCarros() {
        currentCars = 0;
        currentPeds = 0;
    }
};

} // namespace vantor

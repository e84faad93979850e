/*
 * Holds the accelerator pedal's state and its easing rates.
 */
#pragma once

#include "controls/onscreen/HeldButton.h"

namespace vantor {

class Accelerator : public HeldButton {
public:
    // Runs from 0, released, to 1, fully pressed; shared by all instances.
    static inline float acceleration = 0;

    // From 0 to 1 takes about 1.2 seconds.
    float movementRate = 0.85f; ///< A second, while pressed.
    // The rate after release: from 1 to 0 in half a second.
    float autoCenterRate = 2;

private:
    void PressEvent() override { press(true); }
    void ReleaseEvent() override { press(false); }
    void onFrame() override;
    void onDisable() override;
    void press(bool down);

    bool taPisando = false;
};

} // namespace vantor

/*
 * An on-screen brake pedal that is either fully on or off, without easing.
 */
#pragma once

#include "controls/onscreen/HeldButton.h"

namespace vantor {

class Brake : public HeldButton {
public:
    // Braking is negative, the opposite sign to Accelerator::acceleration.
    static constexpr float kPressed = -1;
    static inline float brake = 0;

private:
    void PressEvent() override { brake = kPressed; }
    void ReleaseEvent() override { brake = 0; }
};

} // namespace vantor

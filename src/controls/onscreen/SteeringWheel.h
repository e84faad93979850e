/*
 * Declares a wheel that holds its own turn in degrees and shares the steering it amounts to
 * through one static value.
 */
#pragma once

#include "platform/ui/PointerHandler.h"

namespace vantor {

class Slider;

/// The on-screen wheel. It hides itself outside its scheme.
class SteeringWheel : public PointerHandler {
public:
    static inline float angle = 0; ///< -1 to 1.

    Ref<Slider> sliderAngulo;
    Ref<Slider> veloVolta;
    float maximumSteeringAngle = 360;
    float wheelReleasedSpeed = 200; ///< Degrees a second.

    // With a limit of 360, a turn of 90 gives 0.25. A limit of 0 gives no finite quotient, and so
    // 0.
    float GetClampedValue() const { return finiteOr(wheelAngle / maximumSteeringAngle, 0); }
    float GetAngle() const { return wheelAngle; }

private:
    void onEnable() override;
    void onFrame() override;
    void onDisable() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerDrag(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    Vec2 fromCentre(Vec2 pixels) const;

    // Degrees from upright, positive clockwise.
    float wheelAngle = 0;
    float wheelPrevAngle = 0;
    bool wheelBeingHeld = false;
};

} // namespace vantor

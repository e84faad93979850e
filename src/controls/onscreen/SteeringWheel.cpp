/*
 * Turns a pointer's movement around the wheel's centre into a steering angle. Pointer events
 * change wheelAngle as they come, and onFrame then draws the wheel and publishes the share of full
 * lock in the static angle. Once released, the wheel runs back to 0.
 */
#include "controls/onscreen/SteeringWheel.h"

#include "controls/QenMobileControls.h"
#include "platform/scene/Time.h"
#include "platform/ui/Widgets.h"

namespace vantor {
namespace {

constexpr float kDeadCirclePixels = 20;

/// 0 at the top of the wheel, 180 at its bottom, on either side.
float angleFromTop(Vec2 offset) { return std::abs(std::atan2(offset.x, offset.y)) * kRadToDeg; }

} // namespace

void SteeringWheel::onEnable() {
    if (QenMobileControls::tipoControleEscolhido != tdsControles::volanteNaTela) object().setActive(false);
}

void SteeringWheel::onFrame() {
    if (sliderAngulo) maximumSteeringAngle = sliderAngulo->value();
    if (veloVolta) wheelReleasedSpeed = veloVolta->value();
    if (!wheelBeingHeld) wheelAngle = moveTowards(wheelAngle, 0, wheelReleasedSpeed * Time::delta());
    object().setLocalEuler({0, 0, -wheelAngle});
    angle = GetClampedValue();
}

void SteeringWheel::onDisable() {
    wheelBeingHeld = false;
    angle = wheelAngle = 0;
}

Vec2 SteeringWheel::fromCentre(Vec2 pixels) const {
    const Vec2 centerPoint = object().get<UiRect>()->screenRect().center();
    return pixels - centerPoint;
}

void SteeringWheel::onPointerDown(const PointerEvent& event) {
    wheelBeingHeld = true;
    wheelPrevAngle = angleFromTop(fromCentre(event.position));
}

void SteeringWheel::onPointerDrag(const PointerEvent& event) {
    const Vec2 offset = fromCentre(event.position);
    const float turn = angleFromTop(offset) - std::exchange(wheelPrevAngle, angleFromTop(offset));
    // Clockwise counts as positive on both sides. On the right, a move from 30 to 50 degrees gives
    // 20; on the left, a clockwise move goes from 50 to 30, and its -20 is negated to 20. Near the
    // centre a tiny move swings the angle widely, so only wheelPrevAngle follows there.
    if (length(offset) > kDeadCirclePixels) wheelAngle += offset.x > 0 ? turn : -turn;
    wheelAngle = clamp(wheelAngle, -maximumSteeringAngle, maximumSteeringAngle);
}

void SteeringWheel::onPointerUp(const PointerEvent& event) {
    onPointerDrag(event);
    wheelBeingHeld = false;
}

} // namespace vantor

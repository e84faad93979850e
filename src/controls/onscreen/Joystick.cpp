/*
 * Converts a drag on the pad into a shared direction and moves the knob to match.
 */
#include "controls/onscreen/Joystick.h"

#include "platform/ui/Canvas.h"

namespace vantor {

void Joystick::onPointerDrag(const PointerEvent& event) {
    const auto bgImg = object().get<UiRect>();
    const Vec2 size = bgImg->localRect().size();
    // Measured in whole pad sizes from the centre: on a pad 200 wide, a touch 50 to the right
    // gives 0.25 and moves the knob by about 16.7.
    const Vec2 direction = bgImg->screenToLocal(event.position) / size;
    push(length(direction) > 1 ? normalized(direction) : direction, size);
}

void Joystick::push(Vec2 direction, Vec2 padSize) {
    InputDirection = {direction.x, 0, direction.y};
    if (joystickImg) joystickImg->position = direction * padSize / 3.0f;
}

} // namespace vantor

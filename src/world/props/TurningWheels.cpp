/*
 * Turns objects by speed times frame time, so the pace does not depend on the frame rate.
 */
#include "world/props/TurningWheels.h"

#include "platform/scene/Object.h"
#include "platform/scene/Time.h"

namespace vantor {

void FerrisSpin::onFrame() { object().rotate({0, 0, -speed * Time::delta()}); }

void Muehlenrad::onFrame() {
    constexpr float kSpeed = 50;
    // Wrapping keeps the angle small: 359 plus a step of 2 gives 1, not 361.
    zrot = repeat(zrot + kSpeed * Time::delta(), 360);
    object().setLocalEuler({0, 0, zrot});
}

void Windrad::onFrame() {
    angle = repeat(angle + speed * Time::delta(), 360);
    object().setLocalEuler({0, 0, angle});
}

void SolELua::AlteraSolELua() {
    constexpr float kSpeed = 100;
    // This turn goes around the zero point and the kRight axis, not the object's own z.
    if (rodarSolELua) object().rotateAround({}, kRight, kSpeed * Time::delta());
}

} // namespace vantor

/*
 * Pushes the body with drag and downforce on each physics step, both growing with the square of
 * speed.
 */
#include "controls/bridges/QenAeroSurface.h"

namespace vantor {

void QenAeroSurface::onPhysicsStep() {
    if (!rb) return;
    const Vec3 velocity = rb->velocity();
    // Velocity times its own length keeps the direction: 20 m/s at coefficient 1 gives 400 N
    // backwards.
    rb->addForceAt(-dragCoefficient * velocity * length(velocity), object().position());
    rb->addForceAt(-downforceCoefficient * squaredLength(velocity) * object().up(), object().position());
}

} // namespace vantor

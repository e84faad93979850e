#include "bus/parts/Bellows.h"

#include "platform/scene/Object.h"

namespace vantor {

void Bellows::onAfterFrame() {
    if (!rearSection) return;
    const Quat bend = conjugate(object().rotation()) * rearSection->rotation();
    const Vec3 front = kForward * (length / 2);
    const Vec3 rear = bend * -front;
    for (size_t i = 0; i < folds.size(); ++i) {
        const float t = (float(i) + 0.5f) / float(folds.size());
        // A curve that leaves each section square to its end.
        folds[i]->setLocalPosition(front * (1 - t) * (1 - t) + rear * t * t);
        folds[i]->setLocalRotation(slerp(Quat(), bend, t));
    }
}

} // namespace vantor

/*
 * Moves five independent camera components, each of which drives its own object from what it
 * follows or from the arrow keys. The two that copy a whole pose do it in onAfterFrame, so they
 * pick up movement made in onFrame. Components with an unset target or input leave their object
 * alone.
 */
#include "controls/cameras/extra/FollowingCameras.h"

#include "controls/bridges/VehicleStandardInputQen.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"

namespace vantor {

void QenCamera::onFrame() {
    if (!target) return;
    object().lookAt(target->position());
    if (orbitY) object().rotateAround(target->position(), kUp, Time::delta());
}

// The lens settings are copied once; later changes on the followed camera don't arrive, while its
// pose is copied every frame.
void AcompanhaCamera::onStart() {
    const auto own = object().get<Camera>();
    const auto other = objCamPraAcompanhar ? objCamPraAcompanhar->get<Camera>() : nullptr;
    if (!own || !other) return;
    own->fieldOfView = other->fieldOfView;
    own->allowMsaa = other->allowMsaa;
    own->cullingMask = other->cullingMask;
}

void AcompanhaCamera::onAfterFrame() {
    if (objCamPraAcompanhar) object().setPose(objCamPraAcompanhar->position(), objCamPraAcompanhar->rotation());
}

void CameraFixTo::onAfterFrame() {
    if (target) object().setPose(target->position(), target->rotation());
}

void BusgirarCameraQdVira::onFrame() {
    constexpr float kRollPerFrame = 30;
    if (!scriptInput) return;
    // The goal jumps 30 degrees a frame while steering and falls to 0 once the wheel is straight;
    // the slerp covers just a delta-sized share of the way.
    degree = scriptInput->steerInput == 0 ? 0 : degree + sign(scriptInput->steerInput) * kRollPerFrame;
    object().setRotation(slerp(object().rotation(), fromEuler({0, 0, degree}), Time::delta()));
}

void CameraSlide::onFrame() {
    constexpr float kSegmentLength = 10;
    constexpr float kHeight = 1;
    constexpr float kDepth = -10;
    object().setPosition(_position);
    if (_segment != -1) {
        const float step = _speed * kSegmentLength * Time::realDelta();
        // Segment 3 lies at x = 30, and a speed of 2 travels 20 units a second.
        _position = {moveTowards(_position.x, float(_segment) * kSegmentLength, step), kHeight, kDepth};
    }
    // Right wraps from the last segment to 0, but Left stops at 0.
    if (Input::pressed(Key::Right)) _segment = _segment < _segmentCount ? _segment + 1 : 0;
    if (Input::pressed(Key::Left) && _segment >= 1 && _segment <= _segmentCount) --_segment;
}

} // namespace vantor

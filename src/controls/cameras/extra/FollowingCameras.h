#pragma once

#include "platform/scene/Object.h"

namespace vantor {

class VehicleStandardInputQen;

// Small camera scripts that follow something else.

/// Looks at its target, and drifts round it at a degree a second.
class QenCamera : public Component {
public:
    Ref<Object> target;
    bool orbitY = true;

private:
    void onFrame() override;
};

/// Sees what another camera sees.
class AcompanhaCamera : public Component {
public:
    Ref<Object> objCamPraAcompanhar;

private:
    void onStart() override;
    void onAfterFrame() override;
};

class CameraFixTo : public Component {
public:
    Ref<Object> target;

private:
    void onAfterFrame() override;
};

/// Rolls for as long as a classic bus steers.
class BusgirarCameraQdVira : public Component {
public:
    Ref<VehicleStandardInputQen> scriptInput;
    float degree = 0;

private:
    void onFrame() override;
};

/// Slides along a row of exhibits with the left and right arrows.
class CameraSlide : public Component {
public:
    Vec3 _position;
    int _segmentCount = 0; ///< The last segment that can be reached.
    int _segment = 0;      ///< -1 stands still.
    float _speed = 0;      ///< Segments a second.

private:
    void onFrame() override;
};

} // namespace vantor

#pragma once

#include "platform/scene/Component.h"

namespace vantor {

// Each turns its object about its own z; speeds are in degrees a second.

class FerrisSpin : public Component {
public:
    float speed = 10;

private:
    void onFrame() override;
};

/// A mill's wheel.
class Muehlenrad : public Component {
    void onFrame() override;

    float zrot = 0;
};

/// A wind turbine's rotor.
class Windrad : public Component {
public:
    float speed = 80;

private:
    void onFrame() override;

    float angle = 0;
};

/// The pivot of a sun and a moon, which turns only when asked to.
class SolELua : public Component {
public:
    bool rodarSolELua = false;

    void AlteraSolELua();
};

} // namespace vantor

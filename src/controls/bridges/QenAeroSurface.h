#pragma once

#include "platform/physics/RigidBody.h"
#include "platform/scene/Object.h"

namespace vantor {

/// Air drag and downforce, applied where this object is. Both are in N per (m/s) squared.
class QenAeroSurface : public Component {
public:
    Ref<RigidBody> rb;
    float dragCoefficient = 1;
    float downforceCoefficient = 1;
    bool showDebugLabel = false; ///< Mods may set it; it has no effect.

private:
    void onPhysicsStep() override;
};

} // namespace vantor

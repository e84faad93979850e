#pragma once

#include "platform/math/Math.h"

namespace vantor {

/// A part of the platform that the frame loop drives. Engine.cpp lists them. The hooks are in frame order.
class System {
public:
    virtual ~System() = default;

    /// After the input edges, before anything else.
    virtual void beginFrame() {}
    /// Before each step's onPhysicsStep calls.
    virtual void beforePhysicsStep() {}
    /// After them: simulate, then send the trigger and contact calls.
    virtual void simulate(float /*dt*/) {}
    /// Once a frame, before the frame steps. `blend` is how far, 0..1, the frame lies into the next step.
    virtual void afterPhysicsSteps(float /*blend*/) {}
    /// After the after-frame steps, before drawing.
    virtual void endFrame() {}

    /// The old scenes are gone and a new main scene is about to be built.
    virtual void beforeMainScene() {}
    /// Around the moving of every root by `offset`.
    virtual void beforeOriginShift(Vec3 /*offset*/) {}
    virtual void afterOriginShift(Vec3 /*offset*/) {}
};

} // namespace vantor

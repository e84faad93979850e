#pragma once

#include "platform/physics/RigidBody.h"

namespace vantor {

/// Holds the body of its object still, and lets it go on as it was moving.
class RigidBodyPause : public Component {
public:
    bool paused() const { return paused_; }
    void setPaused(bool paused);

private:
    void onDisable() override { setPaused(false); }

    bool paused_ = false;
    Vec3 velocity_;
    Vec3 angularVelocity_;
};

} // namespace vantor

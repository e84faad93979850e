#pragma once

#include "platform/engine/Host.h"
#include "platform/scene/Component.h"

namespace vantor {

/// Keeps the screen awake: steering by tilt or by a wheel does not count as activity.
class NaoApagaTela : public Component {
    void onCreate() override { Host::setKeepAwake(true); }
};

} // namespace vantor

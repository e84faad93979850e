#pragma once

#include "platform/scene/Component.h"

namespace vantor {

/// A marker without behaviour.
class destroyCameraGPS : public Component {};

} // namespace vantor

#pragma once

#include "platform/scene/Component.h"

namespace vantor {

/// A marker for a steering wheel. It does nothing.
class tempGiraVolante : public Component {};

} // namespace vantor

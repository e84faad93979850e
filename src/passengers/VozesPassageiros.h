#pragma once

#include "platform/scene/Component.h"

namespace vantor {

/// The passengers' voices. The bus works out what they complain of only while a scene has them.
class VozesPassageiros : public Component {};

} // namespace vantor

#pragma once

#include "platform/scene/Object.h"

namespace vantor {

/// The active start point of that name. The line's route on the minimap has the same name, and is passed over.
Ref<Object> findStartPoint(std::string_view name);

} // namespace vantor

#pragma once

#include "platform/scene/Object.h"

/// Makes and removes the people who wait at stops. None is reused.
namespace vantor::PassageirosPool {

/// A new, inactive person of the set that the player chose, or none.
Ref<Object> GetPassageirosFromPool();
void RemovePassageiro(Object& person);

} // namespace vantor::PassageirosPool

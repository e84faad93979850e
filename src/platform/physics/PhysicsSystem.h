/*
 * Lets the engine create the physics without seeing its class.
 */
#pragma once

#include "platform/engine/System.h"

#include <memory>

namespace vantor {

std::unique_ptr<System> makePhysicsSystem();

} // namespace vantor

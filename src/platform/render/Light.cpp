/*
 * Keeps the enabled lights in one list, in the order in which they were enabled.
 */
#include "platform/render/Light.h"

namespace vantor {
namespace {

std::vector<Light*> runningLights;

} // namespace

const std::vector<Light*>& Light::allRunning() { return runningLights; }

void Light::onEnable() { runningLights.push_back(this); }

void Light::onDisable() { std::erase(runningLights, this); }

} // namespace vantor

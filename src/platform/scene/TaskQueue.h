#pragma once

#include "platform/scene/Template.h"

/// Work for the main thread, done first in, first out, within 4 ms a frame.
namespace vantor::TaskQueue {

void post(std::function<void()> job);
/// The job is dropped if its owner has been destroyed by then.
void post(Component& owner, std::function<void()> job);
/// Makes a copy later and hands it to `ready`.
void instantiateLater(Component& owner, TemplatePtr recipe, Vec3 position, Quat rotation,
                      std::function<void(Object&)> ready);
int pending();

} // namespace vantor::TaskQueue

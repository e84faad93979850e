#pragma once

#include "platform/scene/Object.h"

namespace vantor {

// What the pools need to know about people.

/// Turns a fresh, inactive passenger into someone who only walks the pavements.
void turnIntoPedestrian(Object& person);
/// For a pedestrian or a cyclist.
void setFirstWalkingNode(Object& person, const Ref<Object>& node);
/// Takes someone off the streets, in the way that suits what they are.
void dismissPerson(Object& person);

} // namespace vantor

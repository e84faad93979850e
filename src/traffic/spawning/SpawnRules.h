#pragma once

#include "platform/scene/Object.h"

namespace vantor {

// What every spawner shares, be it a node or a free-standing point.

/// From the driving scene's camera; infinite without one.
float distanceToViewer(const Object& object);
bool inVehicleWindow(const Object& spawner);
bool inPeopleWindow(const Object& spawner);
/// Where the first vehicle appears at once, however near the camera.
bool inStartUpWindow(const Object& spawner);

/// These keep a map's spawners from firing together.
int spreadShortInterval(int seconds);
int spreadBusInterval(int seconds);
/// Whole seconds, at least one.
int scaleInterval(int seconds, float factor);

void requestCar(const Object& spawner, const Ref<Object>& firstNode);
void requestBus(const Object& spawner, const Ref<Object>& firstNode);
/// May skip its turn, and sends a cyclist now and then.
void requestWalker(const Object& spawner, const Ref<Object>& firstNode, float skipPercent, bool cyclists);

} // namespace vantor

#pragma once

// What the built-in buses and the mods' base buses have alike: beams, blinker zones and exhaust.

#include "bus/QENControlesBus.h"
#include "platform/scene/Object.h"

namespace vantor {

inline constexpr LayerMask kBusLayers =
    layerBit(QENControlesBus::kBusLayer) | layerBit(QENControlesBus::kClickableLayer);

Object& addSwitchedOff(Object& parent, const char* name, Vec3 position = {});
/// Aims the two objects and gives them their lights.
void makeHeadlampBeams(Object& low, Object& high, BusController& controller);
void addBlinkerZones(BusController& controller, float halfWidth, float length);
/// The smoke leaves along the object's +z.
void makeExhaust(Object& pipe, BusController& controller);

} // namespace vantor

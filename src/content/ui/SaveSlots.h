#pragma once

#include "platform/scene/Object.h"

namespace vantor {

inline constexpr int kSaveSlots = 6;

/// A grid of buttons "Slot1" and up, for saving and for loading alike. Each names the map of its savegame, if any.
Object& addSaveSlots(Object& column, const std::function<void(int slot)>& chosen);

} // namespace vantor

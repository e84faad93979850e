#pragma once

// Where the destination signs' pictures come from. Each gives null for a picture that is missing or unreadable; the
// log tells of a player's picture that is there and cannot be used.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/PictureFile.h"
#include "platform/render/Material.h"
#include "platform/scene/Ref.h"

namespace vantor {

class Renderer;

inline constexpr int kAutomaticSign = -1;
using SignPhases = std::array<TexturePtr, 3>;

/// From the set of the map and line that the settings name.
TexturePtr builtInSignPicture(const std::string& name);
SignPhases builtInSignPhases();
/// From the player's folder of that number. Most of its pictures are optional, so one that is missing is no fault
/// unless `ifMissing` says so.
TexturePtr customSignPicture(int slot, const std::string& name, IfMissing ifMissing = IfMissing::Quiet);
/// None unless all three can be read.
std::optional<SignPhases> customSignPhases(int slot);

/// Which of `count` pictures is due, when each shows for `interval` seconds.
int signPhaseNow(float interval, int count);
void showSignPicture(const std::vector<Ref<Renderer>>& meshes, const TexturePtr& picture);

} // namespace vantor

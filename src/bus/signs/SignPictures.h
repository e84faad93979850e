#pragma once

// Where the destination signs' pictures come from. Each gives null for a picture that is missing or unreadable.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Ref.h"

namespace vantor {

class Renderer;

inline constexpr int kAutomaticSign = -1;
using SignPhases = std::array<TexturePtr, 3>;

/// From the set of the map and line that the settings name.
TexturePtr builtInSignPicture(const std::string& name);
SignPhases builtInSignPhases();
/// From the player's folder of that number.
TexturePtr customSignPicture(int slot, const std::string& name);
/// None unless all three can be read.
std::optional<SignPhases> customSignPhases(int slot);

/// Which of `count` pictures is due, when each shows for `interval` seconds.
int signPhaseNow(float interval, int count);
void showSignPicture(const std::vector<Ref<Renderer>>& meshes, const TexturePtr& picture);

} // namespace vantor

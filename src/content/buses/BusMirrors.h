#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Template.h"

namespace vantor {

class Camera;

enum class BusMirror { Left, Right, Middle, Reverse };

/// Shows what that mirror's camera draws. All buses share it: there is only one player.
MaterialPtr mirrorMaterial(BusMirror mirror);
/// Plain silvered glass, so that a mirror that the player has switched off is no dead screen.
MaterialPtr switchedOffMirror();
/// Makes the object that mirror's camera, looking along its +z.
Camera& addMirrorCamera(Object& object, BusMirror mirror);

/// The mod caches with those materials; each driving scene holds a copy.
TemplatePtr modCachesTemplate();

} // namespace vantor

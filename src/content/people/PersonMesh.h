#pragma once

#include "content/people/PersonLook.h"
#include "platform/render/Mesh.h"

namespace vantor {

/// A standing person, skinned to the bones of Skeleton.h and textured from the people's atlas.
MeshPtr buildPersonMesh(const PersonLook& look);

} // namespace vantor

#pragma once

namespace vantor {

/// Serves each baked sky as a skybox material: "imgsSkyBoxDia/0" and so on.
void registerSkies();

} // namespace vantor

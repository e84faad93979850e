#pragma once

#include "platform/render/Material.h"

namespace vantor {

/// The sky, the ambient light and the haze. It returns to these defaults with each new main scene.
struct Environment {
    enum class Ambient { Sky, ThreeColor, Flat };

    MaterialPtr skybox; ///< May be empty.
    Ambient ambientMode = Ambient::ThreeColor;
    Color ambientSky = Color::hex(0x9aa8bd); ///< Also the flat colour.
    Color ambientEquator = Color::hex(0x8a8d90);
    Color ambientGround = Color::hex(0x5c574e);
    float ambientIntensity = 1; ///< Scales the sky mode only.

    /// Scenery fades into the sky behind it, from this share of the camera's far distance to all of it.
    bool haze = true;
    float hazeStart = 0.68f;

    /// Takes the sky mode's colours from the current skybox.
    void refreshAmbient();
    MaterialPtr ambientSource; ///< The skybox at the last refresh.
};

Environment& environment();

} // namespace vantor

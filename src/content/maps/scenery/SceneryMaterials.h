#pragma once

#include "platform/render/Material.h"

namespace vantor {

/// The meshes that a chunk of scenery is merged into, each one draw.
enum class Layer {
    Ground,
    CoarseGround,
    Asphalt,
    Paving,
    Promenade,
    Track,
    Paint,
    Shadows,
    SunShadows, ///< Painted where the sun would cast them, for clear days without real shadows.
    Props,
    Facades,
    Roofs,
    Signs,
    Plants,    ///< Palms, street trees, hedges and fences, whatever the terrain options say.
    Trees,     ///< The edge of the woods with full crowns...
    FlatTrees, ///< ...or as pictures.
    Woods,     ///< The trees behind those, always pictures.
    Grass1,
    Grass2,
    LampGlow,
    LampPools, ///< Shown at night and in rain.
    Count
};

/// `mapId` picks the sheet of painted signs. Any thread.
MaterialPtr sceneryMaterial(Layer layer, const std::string& mapId = {});
TexturePtr sceneryTexture(const std::string& name);

/// The way that the sun shines unless the player moves it.
inline const Vec3 kSunEuler{48, -128, 0};

/// Lights the windows at night and wets the roads in rain. Main thread.
void setSceneryMood(bool night, bool rain);

} // namespace vantor

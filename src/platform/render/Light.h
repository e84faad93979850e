#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace vantor {

/// Shines along its object's +z. The brightest directional light is the sun; a surface takes the four spot or
/// point lights that matter most to it.
class Light : public Component {
public:
    enum class Type { Directional, Spot, Point };
    enum class Shadows { None, Hard, Soft };

    Type type = Type::Point;
    Color color;
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;            ///< The whole cone.
    Shadows shadows = Shadows::None; ///< Only the sun casts them.
    float shadowStrength = 1;
    std::uint32_t cullingMask = ~0u;

    static const std::vector<Light*>& allRunning();

private:
    void onEnable() override;
    void onDisable() override;
};

} // namespace vantor

#pragma once

#include "platform/render/Light.h"
#include "platform/render/passes/Sky.h"

#include <array>

namespace vantor {

/// The lights and the air of one view, in the form that the surface shader takes.
struct Lighting {
    static constexpr int kMaxLamps = 4;
    using LampValues = std::array<Vec4, 3 * kMaxLamps>;

    Lighting(const View& view, Sky& sky);
    /// Picks the spot and point lights that matter most to an item, and gives their number.
    int lampsFor(const VisibleItem& item, LampValues& values) const;

    const Light* sun = nullptr;
    Vec4 sunDirection{0, 1, 0, 0};
    Vec4 sunColor;
    std::array<Vec4, 3> ambient;
    Vec4 haze;
    Vec4 hazeColor;
    float hazeStart = 0; ///< Metres.

private:
    struct Lamp {
        std::array<Vec4, 3> values;
        Vec3 position;
        Bounds reach;
        float range;
        float power;
        LayerMask layers;
    };
    void addLamp(const Light& light, const View& view);

    std::vector<Lamp> lamps_;
};

} // namespace vantor

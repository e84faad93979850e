#pragma once

#include "platform/navigation/NavMesh.h"
#include "platform/scene/Object.h"

namespace vantor {

/// Places a navigation mesh at its object, which must not be scaled. The mesh goes wherever the object goes.
class NavSurface : public Component {
public:
    NavMeshPtr mesh;

    struct Spot {
        Ref<NavSurface> surface;
        Vec3 point; ///< In world space.
    };
    /// The nearest walkable point within `radius`, over every enabled surface.
    static std::optional<Spot> nearest(Vec3 point, float radius);

private:
    void onEnable() override;
    void onDisable() override;
};

} // namespace vantor

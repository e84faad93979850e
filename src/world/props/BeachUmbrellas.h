#pragma once

#include "platform/math/Math.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

#include <vector>

namespace vantor {

class Renderer;

/// Where a tile's beach umbrellas stand, in this object's frame. The pool brings them when the camera comes near.
class BeachUmbrellaSpots : public Component {
public:
    struct Place {
        Vec3 position;
        float yaw = 0;
    };
    std::vector<Place> places;
};

/// Stands a few umbrellas on the spots nearest the camera, so that a whole coast needs no more. They are drawn as
/// one mesh, which is made again only when the spots change.
class BeachUmbrellaPool : public Component {
public:
    std::vector<MeshPtr> looks; ///< Each spot keeps one of them.
    Ref<Renderer> renderer;     ///< On this object.
    int most = 60;
    float reach = 190; ///< Metres from the camera.
    float period = 1;  ///< Seconds between looks round.

    void refresh();

private:
    void onStart() override;

    std::vector<Vec3> standing_; ///< In the world, as last drawn.
};

} // namespace vantor

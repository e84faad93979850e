#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

#include <vector>

namespace vantor {

/// Where a tile's beach umbrellas stand, in this object's frame. The pool brings them when the camera comes near.
class BeachUmbrellaSpots : public Component {
public:
    struct Place {
        Vec3 position;
        float yaw = 0;
    };
    std::vector<Place> places;
};

/// A few umbrellas, moved every so often onto the spots nearest the camera, so that a whole coast needs no more.
class BeachUmbrellaPool : public Component {
public:
    std::vector<Ref<Object>> umbrellas; ///< Children, switched off while they stand nowhere.
    float reach = 190;                  ///< Metres from the camera.
    float period = 1;                   ///< Seconds between moves.

    void refresh();

private:
    void onStart() override;
};

} // namespace vantor

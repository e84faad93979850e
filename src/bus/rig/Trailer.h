#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace vantor {

class Wheel;

/// Gives a trailer its mass, and keeps its wheel models on its wheels.
class Trailer : public Component {
public:
    std::vector<Ref<Object>> RodasMesh; ///< One for each collider.
    std::vector<Ref<Wheel>> RodasCOLISOR;
    float PesoTrailer = 3000; ///< kg.
    Ref<Object> CentroDaGravidade;

private:
    void onStart() override;
    void onPhysicsStep() override;
};

} // namespace vantor

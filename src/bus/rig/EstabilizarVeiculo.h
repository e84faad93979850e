#pragma once

#include "platform/scene/Component.h"

namespace vantor {

class RigidBody;
class Wheel;

/// Presses a vehicle onto the road, harder as it goes faster, and caps its speed.
class EstabilizarVeiculo : public Component {
public:
    Ref<Wheel> rodaTrazEsq, rodaTrazDir;
    float forca = 10000;          ///< N for a whole travel's difference between the two wheels.
    float estabilidadeXvel = 800; ///< N of downforce for each km/h.
    bool estaNoChao1 = false;
    bool estaNoChao2 = false;

private:
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;

    Ref<RigidBody> corpoRigido;
};

} // namespace vantor

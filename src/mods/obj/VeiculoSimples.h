#pragma once

#include "platform/scene/Object.h"

#include <array>

namespace vantor {

class AudioSource;
class RigidBody;
class WheelCollider;

/// Drives an OBJ bus straight from the keyboard or the mouse, on four plain wheels and with no gearbox.
class VeiculoSimples : public Component {
public:
    static constexpr int kWheels = 4;

    /// Front left, front right, rear left, rear right. A slot may be empty.
    std::array<Ref<Object>, kWheels> MeshRodas;
    std::array<Ref<WheelCollider>, kWheels> ColisorRodas;
    bool controleQEN = true; ///< Off, the axes "Horizontal" and "Vertical" drive instead.
    bool controleDirigirMouse = false;
    float torque = 1000; ///< Of the drive and of the brakes, on each wheel.
    float pesoVeiculo = 1500;
    float estabilidadeForca = 10000; ///< Against roll.
    float estabilidadeXvel = 800;    ///< Downforce for each km/h.
    float topSpeed = 120;            ///< km/h at which the engine's pitch is 1.

    int NDR = 0;
    float angulo = 0; ///< Steering, -1..1.
    float sentidoAvanca = 0;
    float currentSpeed = 0; ///< km/h.
    bool taFreiando = false;

private:
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void readGearKeys();
    void readAxes();
    void readMouse();
    void readKeys();
    void resistRoll();
    void applyTorques();

    Ref<RigidBody> corpoRigido;
    Ref<AudioSource> componenteAudio;
    bool rearOnGround_ = false;
};

} // namespace vantor

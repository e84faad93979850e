/*
 * Turns player input into wheel forces in two halves that share fields. Per frame, onFrame works
 * out the speed, reads one input source into angulo and sentidoAvanca, and has resistRoll push at
 * the grounded rear wheels. Per physics step, onPhysicsStep turns those values into torques, moves
 * the wheel models to their colliders, adds downforce and caps the speed. onStart has to run
 * first, as both halves use corpoRigido without a check.
 */
#include "mods/obj/VeiculoSimples.h"

#include "bus/controller/BusState.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/vehicle/WheelCollider.h"

namespace vantor {
namespace {

constexpr int kRearLeft = 2;
constexpr int kRearRight = 3;
constexpr float kFullLock = 50;
constexpr float kRestingDownforce = 5000;
constexpr float kFastest = 300;

bool isGrounded(const Ref<WheelCollider>& wheel) { return wheel && wheel->isGrounded(); }

/// 0 fully compressed, 1 fully extended.
float extensionOf(const Ref<WheelCollider>& wheel) {
    if (!isGrounded(wheel)) return 1;
    // The contact point lies below the wheel's origin, so its local y is negated: y = -0.6, radius
    // 0.5 and travel 0.2 give (0.6 - 0.5) / 0.2 = 0.5. Zero travel would divide by zero, hence the
    // fallback.
    return finiteOr((-wheel->object().toLocalPoint(wheel->state().point).y - wheel->radius) / wheel->suspensionDistance,
                    1);
}

} // namespace

void VeiculoSimples::onStart() {
    corpoRigido = object().get<RigidBody>();
    corpoRigido->setMass(pesoVeiculo);
    // Relative to the present centre, so a second run would shift it again. A lower centre makes
    // the bus harder to tip.
    corpoRigido->setCenterOfMass(corpoRigido->centerOfMass() + Vec3(0, -0.3f, -0.3f));
    componenteAudio = object().get<AudioSource>();
}

void VeiculoSimples::onFrame() {
    currentSpeed = length(corpoRigido->velocity()) * 3.6f;
    if (componenteAudio) componenteAudio->pitch = currentSpeed / topSpeed;
    readGearKeys();
    if (!controleQEN)
        readAxes();
    else if (controleDirigirMouse)
        readMouse();
    else
        readKeys();
    taFreiando = sentidoAvanca < -0.1f;
    resistRoll();
}

void VeiculoSimples::readGearKeys() {
    if (Input::released(Key::N))
        NDR = kGearN;
    else if (Input::released(Key::M))
        NDR = kGearD;
    else if (Input::released(Key::R))
        NDR = kGearR;
    else if (Input::released(Key::O))
        controleDirigirMouse = !controleDirigirMouse;
}

void VeiculoSimples::readAxes() {
    const float sentidoGira = Input::axis("Horizontal");
    sentidoAvanca = Input::axis("Vertical");
    // Covers a share of the remaining way: at a delta of 0.02, 4% for a light push but 1.2% beyond
    // 0.7.
    angulo = lerp(angulo, sentidoGira, Time::delta() * (std::abs(sentidoGira) > 0.7f ? 0.6f : 2));
}

void VeiculoSimples::readMouse() {
    // On the interface it steers nothing, and lets the throttle go rather than drive on with nobody driving.
    if (Ui::ownsMouse()) {
        sentidoAvanca = 0;
        return;
    }
    // Gentle near the middle of the screen, and extra throttle at its very edge.
    const Vec2 half = glm::max(floor(Graphics::screenSize() / 2.0f), 1.0f);
    // On a screen 1920 wide, x = 1440 gives (1440 - 960) / 960 = 0.5, so angulo becomes 0.25. The
    // minimum of 1 for half prevents a division by zero.
    const Vec2 share = (Input::mousePosition() - half) / half;
    angulo = share.x * (std::abs(share.x) < 0.1f ? 0.3f : 0.5f);
    sentidoAvanca = share.y * (std::abs(share.y) < 0.1f ? 0.3f : std::abs(share.y) > 0.9f ? 1.5f : 0.8f);
}

void VeiculoSimples::readKeys() {
    const auto held = [](Key arrow, Key keypad) { return Input::held(arrow) || Input::held(keypad); };
    if (held(Key::Up, Key::Keypad8))
        sentidoAvanca = 0.8f;
    else
        sentidoAvanca = held(Key::Down, Key::Keypad2) ? -1 : float(Input::held(Key::KeypadPlus));
    angulo = held(Key::Left, Key::Keypad4) ? -1 : float(held(Key::Right, Key::Keypad6));
}

void VeiculoSimples::resistRoll() {
    const float force =
        (extensionOf(ColisorRodas[kRearRight]) - extensionOf(ColisorRodas[kRearLeft])) * estabilidadeForca;
    // onPhysicsStep reads this flag for its downforce until the next frame renews it.
    rearOnGround_ = false;
    for (const auto& wheel : {ColisorRodas[kRearLeft], ColisorRodas[kRearRight]}) {
        if (!isGrounded(wheel)) continue;
        rearOnGround_ = true;
        // Forces last one step, and none comes while the game is paused.
        if (Time::delta() > 0) corpoRigido->addForceAt(wheel->object().up() * force, wheel->object().position());
    }
}

void VeiculoSimples::onPhysicsStep() {
    applyTorques();
    for (int slot = 0; slot < kWheels; ++slot) {
        if (!MeshRodas[slot] || !ColisorRodas[slot]) continue;
        const auto pose = ColisorRodas[slot]->worldPose();
        MeshRodas[slot]->setPose(pose.position, pose.rotation);
    }
    if (rearOnGround_) corpoRigido->addForce(-object().up() * (estabilidadeXvel * currentSpeed + kRestingDownforce));
    if (length(corpoRigido->velocity()) > kFastest)
        corpoRigido->setVelocity(normalized(corpoRigido->velocity()) * kFastest);
}

void VeiculoSimples::applyTorques() {
    // A torque that a step does not set keeps its value. In reverse the brake key drives, by the rear wheels alone.
    const bool reversing = NDR == kGearR;
    // Forward, 0.8 drives with 800 of the default 1000, and -1 brakes with all of it. In reverse
    // the signs swap, and 0 counts as braking.
    const bool driving = (sentidoAvanca < 0) == reversing;
    for (int slot = 0; slot < kWheels; ++slot) {
        WheelCollider* wheel = ColisorRodas[slot].get();
        if (!wheel) continue;
        const bool front = slot < kRearLeft;
        // Comes before the reverse check, so that the front wheels still steer in reverse.
        if (front) wheel->steerAngle = angulo * kFullLock;
        if (front && reversing) continue;
        wheel->brakeTorque = driving ? 0 : torque;
        if (driving) wheel->motorTorque = sentidoAvanca * torque;
    }
}

} // namespace vantor

#include "controls/cameras/MouseOrbitCamera.h"

#include "bus/QENControlesBus.h"
#include "controls/QenInputConstants.h"
#include "controls/QenMobileControls.h"
#include "controls/onscreen/Joystick.h"
#include "core/QENCONTROL.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Find.h"
#include "platform/scene/Time.h"
#include "platform/ui/Widgets.h"

namespace vantor {
namespace {

using enum ZipoCamera;

constexpr float kHeadTurn = 55;
constexpr float kAnchorTilt = 5;
constexpr float kLookPitchRate = -3; // The joystick's rates are per frame.
constexpr float kOrbitYawRate = -3;
constexpr float kOrbitRiseRate = 1.0f / 3;
constexpr float kLowestOrbit = 1;
constexpr float kHighestOrbit = 10;
constexpr float kPlacingReach = 500;
constexpr float kPlacingDrop = 3;
constexpr int kDashboardKeys = 10;
/// The orbit's line of sight starts above the bus's floor, clear of the road under it.
constexpr float kSightHeight = 2;
/// Half the size of what the camera sees up close, as far as its near plane goes, and a little room.
constexpr float kCameraRadius = 0.35f;

/// How far the camera may go along the line from the bus before it meets something solid of the world (what belongs
/// to no body: not the bus, nor the traffic). Five parallel rays stand in for a ball the size of the camera.
float clearReach(Vec3 from, Vec3 direction, float reach) {
    const Vec3 side = normalized(cross(kUp, direction));
    const Vec3 up = cross(direction, side);
    float clear = reach;
    for (const Vec3& offset : {Vec3(), side, -side, up, -up}) {
        const Ray ray{from + offset * kCameraRadius, direction};
        for (const RayHit& hit :
             Physics::raycastAll(ray, clear + kCameraRadius, Physics::kDefaultRayLayers, Physics::Triggers::Ignore)) {
            if (hit.collider->body()) continue;
            clear = std::max(0.0f, hit.distance - kCameraRadius);
            break;
        }
    }
    return clear;
}

/// The wanted spot, seen from the bus, or the nearest clear one on that line. Where that would put the camera within
/// the bus's length, above its roof or against a wall behind it, it rises until it sees the bus over what is in the
/// way.
Vec3 clearSpot(Vec3 sightFrom, Vec3 offset) {
    constexpr float kInsideTheBus = 8;
    constexpr float kRise = 3;
    constexpr int kRises = 4;
    Vec3 best = sightFrom + offset;
    float bestReach = -1;
    for (int rise = 0; rise <= kRises; ++rise) {
        const Vec3 line = offset + kUp * (kRise * float(rise));
        const float reach = length(line);
        if (reach <= 0) return sightFrom;
        const Vec3 direction = line / reach;
        const float clear = clearReach(sightFrom, direction, reach);
        if (clear > bestReach) {
            best = sightFrom + direction * clear;
            bestReach = clear;
        }
        if (clear >= std::min(reach, kInsideTheBus)) break;
    }
    return best;
}

bool isSeated() { return MouseOrbitCamera::QEN_SelCamera == camInterna || MouseOrbitCamera::QEN_SelCamera == camSalao; }

float wantedHeadTurn() {
    if (MouseOrbitCamera::forcarRotacaoCamVolanteEsq) return -kHeadTurn;
    if (MouseOrbitCamera::forcarRotacaoCamVolanteDir) return kHeadTurn;
    const bool followsSteering = QENCONTROL::girarCamComOVolante && !MouseOrbitCamera::forcarCameraCentralizada;
    return followsSteering ? QenMobileControls::inputVolante * kHeadTurn : 0;
}

} // namespace

void MouseOrbitCamera::onCreate() {
    instance = this;
    QEN_SelCamera = camExternaGiro; // The last trip's mode needs anchors that this scene does not have yet.
    camAtual = object().get<Camera>();
    scriptQenMobileCtrls = findComponent<QenMobileControls>();
    if (const auto body = object().get<RigidBody>()) body->setFreezeRotation(true);
}

void MouseOrbitCamera::onDestroy() { instance = nullptr; }

void MouseOrbitCamera::onFrame() {
    if (!QENCONTROL::allowGameInput) return;
    for (int point = 0; point < kDashboardKeys && QENCONTROL::apertandoTeclaModificadoraGeral(); ++point) {
        if (!Input::released(Key(int(Key::Digit1) + point))) continue;
        CameraBotoesPainel(point);
        break;
    }
    if (Input::released(QenInputConstants::strButtonsCamera)) CamerasBotoesPainelAlterna();
}

void MouseOrbitCamera::onAfterFrame() {
    if (isSeated()) lookAround();
    if (QEN_SelCamera == camExternaGiro) orbit();
    if (QEN_SelCamera == camExternaLivre) fly();
}

void MouseOrbitCamera::CameraF1() {
    if (!PosicaoCamF1) return;
    if (QEN_SelCamera != camInterna) {
        rotacaoCamVolante = 0;
        forcarRotacaoCamVolanteEsq = forcarRotacaoCamVolanteDir = forcarCameraCentralizada = false;
    }
    xAxisInt = yAxisInt = 0;
    if (scriptQenControlesBus) scriptQenControlesBus->CentralizaPosicaoRotacaoCameraMotorista();
    sitOn(*PosicaoCamF1);
    enter(camInterna);
}

void MouseOrbitCamera::CameraF2() {
    if (!PosicaoCamF2) return;
    sitOn(*PosicaoCamF2);
    enter(camSalao);
}

void MouseOrbitCamera::CameraF3() {
    object().setParent(Target);
    enter(camExternaGiro);
}

void MouseOrbitCamera::CameraF4() {
    xAxisInt = yAxisInt = 0;
    object().setParent(nullptr);
    enter(camExternaLivre);
}

void MouseOrbitCamera::CameraBotoesPainel(int id) {
    Ref<Object> point;
    if (scriptQenControlesBus && id >= 0) {
        const auto& points = scriptQenControlesBus->posicaoCamBotoesPainel;
        if (!points.empty()) point = points[id < std::ssize(points) ? id : 0];
    }
    if (!point) return CameraF1();
    sitOn(*point);
    enter(camBotoesPainel);
}

void MouseOrbitCamera::CamerasBotoesPainelAlterna() {
    if (!scriptQenControlesBus) return;
    if (++posCameraBotoesPainel >= std::ssize(scriptQenControlesBus->posicaoCamBotoesPainel)) posCameraBotoesPainel = 0;
    CameraBotoesPainel(posCameraBotoesPainel);
}

void MouseOrbitCamera::sitOn(Object& anchor) {
    object().setParent(anchor);
    object().setLocalPosition({});
    object().setLocalRotation({});
}

/// Shows what belongs in the mode's picture.
void MouseOrbitCamera::enter(ZipoCamera mode) {
    QEN_SelCamera = mode;
    const bool inCab = mode == camInterna || mode == camBotoesPainel;
    if (mode != camBotoesPainel) posCameraBotoesPainel = -1;
    AtivaCamF1(inCab);
    if (scriptQenControlesBus) scriptQenControlesBus->MostraEscondeVolante(mode != camBotoesPainel);
    if (!scriptQenMobileCtrls) return;
    if (mode != camExternaLivre) {
        scriptQenMobileCtrls->MostraPartesExternas(!inCab);
        scriptQenMobileCtrls->MostraMotorista(!inCab);
    }
    if (isSeated())
        scriptQenMobileCtrls->SetFovInterno();
    else
        scriptQenMobileCtrls->SetFovExterno();
}

void MouseOrbitCamera::AtivaCamF1(bool ehPraAtivar) {
    QENCONTROL::ehCameraInterna = ehPraAtivar;
    if (!objBusaoCamF1 || !objBusaoCamCompleto) return;
    objBusaoCamF1->setActive(ehPraAtivar);
    objBusaoCamCompleto->setActive(!ehPraAtivar);
}

void MouseOrbitCamera::LiberaParentDaCamLivre(bool ehPraLiberar) {
    object().setParent(ehPraLiberar ? nullptr : Target);
}

void MouseOrbitCamera::ClicouAlternaParentDaCamLivre() {
    if (QEN_SelCamera == camExternaLivre) LiberaParentDaCamLivre(bool(object().parent()));
}

void MouseOrbitCamera::ClicouSetarPosInternaComoACamLivre() {
    if (PosicaoCamF2) PosicaoCamF2->setPose(object().position(), object().rotation());
}

void MouseOrbitCamera::ReposicionaOBusNoMeioDaTela() {
    if (!Target || !camAtual) return;
    const auto hit = Physics::raycast(camAtual->screenPointToRay(Graphics::screenSize() / 2.0f), kPlacingReach,
                                      Physics::kDefaultRayLayers, Physics::Triggers::Ignore);
    if (!hit) return;
    object().setParent(nullptr);
    Quat heading = lookRotation(hit->point - object().position());
    heading.x = 0;
    Target->setPose(hit->point + kUp * kPlacingDrop, normalized(heading));
    if (scriptQenControlesBus) scriptQenControlesBus->AcertaUltimaPosicao();
}

void MouseOrbitCamera::RotacionaPraCima() { tiltAnchor(kAnchorTilt); }

void MouseOrbitCamera::RotacionaPraBaixo() { tiltAnchor(-kAnchorTilt); }

void MouseOrbitCamera::tiltAnchor(float degrees) {
    if (isSeated() && object().parent()) object().parent()->rotate({degrees, 0, 0});
}

void MouseOrbitCamera::AlteraValorDistanciaDaCameraMobile() {
    if (sliderZoomCamera) valorDistanciaDaCameraExternaMobile = sliderZoomCamera->value();
}

void MouseOrbitCamera::lookAround() {
    rotacaoCamVolante = lerp(rotacaoCamVolante, wantedHeadTurn(), Time::delta());
    if (PosicaoCamF1) PosicaoCamF1->setLocalEuler({PosicaoCamF1->localEuler().x, rotacaoCamVolante, 0});
    if (QENCONTROL::apertandoTeclaModificadoraGeral()) return;
    xAxisInt += Joystick::InputDirection.x;
    yAxisInt += Joystick::InputDirection.z * kLookPitchRate;
    object().setLocalEuler({yAxisInt, xAxisInt, 0});
}

void MouseOrbitCamera::orbit() {
    if (!podeMoverCamera || !Target || QENCONTROL::apertandoTeclaModificadoraGeral()) return;
    xAxis += Joystick::InputDirection.x * kOrbitYawRate;
    yAxis = clamp(yAxis + Joystick::InputDirection.z * kOrbitRiseRate, kLowestOrbit, kHighestOrbit);
    const Vec3 outward = angleAxis(Target->euler().y + xAxis, kUp) * -kForward;
    // Pulled in along its line of sight rather than looking from inside a wall, a pole or the ground.
    object().setPosition(clearSpot(Target->position() + kUp * kSightHeight,
                                   outward * valorDistanciaDaCameraExternaMobile + kUp * (yAxis - kSightHeight)));
    object().lookAt(Target->position());
}

void MouseOrbitCamera::fly() {
    if (QENCONTROL::apertandoAlt && Input::pressed(Key::MouseLeft)) ReposicionaOBusNoMeioDaTela();
    turnByJoystick(object());
    MoveCameraLivre(QENCONTROL::allowGameInput ? ArrowDirection::kKeys : 0);
}

} // namespace vantor

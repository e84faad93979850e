/*
 * Turns the chosen control scheme into the shared inputs for steering, throttle, brake and clutch.
 * EscolhaControlesAlterou maps an id to a scheme, and AlteraControleAgora brings the on-screen
 * controls in line with it. For each reading, readDriver runs a shortcut, lets the scheme's own
 * reader set the inputs, and then applies the speed limiter. Several schemes build on the value
 * before, so inputVolante, m_steerValue and sentidoGira carry over from one reading to the next.
 */
#include "bus/QENControlesBus.h"
#include "controls/QenInputConstants.h"
#include "controls/QenMobileControls.h"
#include "controls/Visibility.h"
#include "controls/cameras/MouseOrbitCamera.h"
#include "controls/canvas/Steering.h"
#include "controls/onscreen/Accelerator.h"
#include "controls/onscreen/Brake.h"
#include "controls/onscreen/Buzina.h"
#include "controls/onscreen/SteeringWheel.h"
#include "controls/onscreen/ctrlGenericoSetasDirecionais.h"
#include "core/QENCONTROL.h"
#include "core/QenPrefs.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Time.h"
#include "platform/ui/Widgets.h"

namespace vantor {
namespace {

using enum tdsControles;
using Actions = QenInputConstants;

// The position is the id that gets stored in the preferences: 4 is teclado and 5 is mouse. Putting
// an entry in between would make stored ids select other schemes.
constexpr tdsControles kSchemeOfId[] = {
    tilt1,           tilt2,         volanteNaTela,   setasNaTela,         teclado,        mouse,
    tecladoNumerico, mouseETeclado, volanteLogitech, volanteThrustmaster, volanteGenerico};
constexpr float kPedalSpringBackRate = 5.0f; ///< Per second.
constexpr float kKeypadThrottle = 0.8f;
constexpr float kCentredViewSeconds = 5.0f;

// A missing slider counts as 0, and a missing toggle below counts as off, so a scene without these
// options still gives readable values.
float valueOf(const Ref<Slider>& slider) { return slider ? slider->value() : 0.0f; }

bool isOn(const Ref<Toggle>& toggle) { return toggle && toggle->isOn(); }

float pedal(const char* action) { return Input::held(action) ? 1.0f : 0.0f; }

void readPedalKeys() {
    QenMobileControls::inputAcelerador = pedal(Actions::strKeyThrottle);
    QenMobileControls::inputFreio = pedal(Actions::strKeyBrake);
}

// At 5 per second a full pedal is back at 0 after 0.2 s; a frame of 0.02 s takes off 0.1. The
// clamp stops it at 0.
void springBack(const Ref<Slider>& slider) {
    if (slider) slider->setValue(clamp01(slider->value() - kPedalSpringBackRate * Time::delta()));
}

/// A gain that is low near the centre of the screen and high near its edge.
float banded(float position, float middleGain, float edgeGain) {
    // The gain changes in steps. With gains of 0.5 and 0.9, position 0.05 gives 0.015, position
    // 0.5 gives 0.25 and position 0.95 gives 0.855.
    constexpr float kCentreGain = 0.3f;
    if (std::abs(position) < 0.1f) return position * kCentreGain;
    return position * (std::abs(position) > 0.9f ? edgeGain : middleGain);
}

} // namespace

// This and usesWheelScheme compare enumerators by order: touch schemes end at setasNaTela and
// wheels begin at volanteLogitech. A new scheme has to be put on the right side of both.
bool QenMobileControls::usesTouchScheme() { return tipoControleEscolhido <= setasNaTela; }

bool QenMobileControls::usesWheelScheme() { return tipoControleEscolhido >= volanteLogitech; }

void QenMobileControls::EscolhaControlesAlterou(int id) {
    tipoControleIdSalvo = id;
    // An id outside the table leaves the current scheme in force.
    if (id >= 0 && id < std::ssize(kSchemeOfId)) tipoControleEscolhido = kSchemeOfId[id];
    QenPrefs::SetInt("tipoControleIdSalvo", id);
    AlteraControleAgora();
}

void QenMobileControls::AlteraControleAgora() {
    const tdsControles scheme = tipoControleEscolhido;
    if (scheme == tilt2) return;
    AjeitaSteeringHelp(!usesWheelScheme());
    // For a wheel the work ends with the steering help; the on-screen controls below are not
    // touched.
    if (usesWheelScheme()) return;

    setActive(objVolante, scheme == volanteNaTela);
    setActive(objCtrlSetaEsq, scheme == setasNaTela);
    setActive(objCtrlSetaDir, scheme == setasNaTela);
    setActive(objOpcoesTilt, ehPraMostrarAjusteControles && scheme == tilt1);
    setActive(objOpcoesVolante, ehPraMostrarAjusteControles && scheme == volanteNaTela);
    setActive(objOpcoesSetas, ehPraMostrarAjusteControles && scheme == setasNaTela);
    setActive(objOpcoesTeclado, ehPraMostrarAjusteControles && scheme == teclado);
    // Under a touch scheme each pedal shows either its plain or its progressive form, never both.
    // Under the others that get here it shows neither.
    setActive(objAcelerador, usesTouchScheme() && !usarAceleradorProgressivo);
    setActive(objAceleradorDinamico, usesTouchScheme() && usarAceleradorProgressivo);
    setActive(objFreio, usesTouchScheme() && !usarFreioProgressivo);
    setActive(objFreioDinamico, usesTouchScheme() && usarFreioProgressivo);
}

void QenMobileControls::AjeitaSteeringHelp(bool more) {
    if (scriptControlesBus) scriptControlesBus->AjeitaSteeringHelp(more);
}

// Only progressive pedals need this: they are sliders that keep their value, while the plain ones
// are read straight from Accelerator and Brake. The podeResetar flags hold the return back for as
// long as they are false.
void QenMobileControls::springBackPedals() {
    if (!usesTouchScheme()) return;
    if (usarAceleradorProgressivo && podeResetarAceleradorDinamico) springBack(sliderAcelerador);
    if (usarFreioProgressivo && podeResetarFreioDinamico) springBack(sliderFreio);
}

void QenMobileControls::readDriver() {
    if (scriptControlesBus) scriptControlesBus->TocaBuzina(Buzina::buzinaTocando);
    // Runs before the scheme is read because a shortcut can change the scheme, and the new one
    // then counts at once.
    runShortcut();
    // Set before readScheme, since the generic wheel replaces this key value with that of its own
    // clutch axis.
    inputEmbreagem = pedal(Actions::strClutch);
    readScheme();
    readLookKeys();
    const Ref<QENControlesBus>& bus = scriptControlesBus;
    // Has to follow readScheme, which would otherwise set the throttle again. Only the throttle is
    // cut; the brake keeps what the driver gave.
    if (bus && bus->temLimitadorDeVelocidade && bus->speedkmh > bus->speedLimit) inputAcelerador = 0.0f;
    AtualizaBotoesCambioManual();
}

// One chain of tests, so at most one shortcut runs per call and an earlier one wins over a later
// one released in the same frame.
void QenMobileControls::runShortcut() {
    const bool modifier = QENCONTROL::apertandoTeclaModificadoraGeral();
    if (Input::released(Actions::strPause)) {
        ClicouPausaDespausa();
    } else if (Input::released(Actions::strCamera1)) {
        TrocaCameras();
    } else if (Input::released(Actions::strExtraControls)) {
        CliqueBotaoExtras();
    } else if (modifier && Input::released(Key::Space)) {
        AtivaDesativaUI();
    } else if (Input::released(Actions::strCustomDisplayUp)) {
        TrocaLetreiroAcima();
    } else if (Input::released(Actions::strCustomDisplayDown)) {
        TrocaLetreiroAbaixo();
    } else if (Input::released(Actions::strAltKeyAndMouseControl)) {
        // Swaps keyboard and mouse only; in any other scheme the key does nothing.
        if (tipoControleEscolhido == teclado)
            EscolhaControlesAlterou(ControlId::kMouse);
        else if (tipoControleEscolhido == mouse)
            EscolhaControlesAlterou(ControlId::kKeyboard);
    } else if (Input::released(Actions::strControlSelection)) {
        AtivaDesativaDropdownControles();
    } else if (Input::released(Key::Y)) {
        if (modifier)
            QENCONTROL::mostrarSystemInfo = !QENCONTROL::mostrarSystemInfo;
        else
            ClicouBotaoMostrarEsconderFPS();
    } else if (Input::released(Actions::strWeatherAndClimate)) {
        MostraOcultaControlesCeuDinamico();
    } else if (!modifier && Input::released(Actions::strResetCam)) {
        ResetCameraInternaAgora();
        // Drops the timer of an earlier release, which would end the centred view too soon. With
        // releases at 0 s and 3 s the callback comes at 8 s, not at 5 s.
        cancelTimer("ResetaVarCameraCentralizada");
        startTimer("ResetaVarCameraCentralizada", kCentredViewSeconds, [this] { ResetaVarCameraCentralizada(); });
    } else if (!modifier && Input::pressed(Actions::strResetCam)) {
        MouseOrbitCamera::forcarCameraCentralizada = true;
    } else if (Input::released(Actions::strFreeCamera)) {
        ClicouFreeCameraLivre();
    }
}

void QenMobileControls::readScheme() {
    switch (tipoControleEscolhido) {
    case tilt1:
        AplicaControleVolanteTilt();
        AplicaAceleradorFreioMobile();
        break;
    case volanteNaTela:
        AplicaControleVolanteVolante();
        AplicaAceleradorFreioMobile();
        break;
    case setasNaTela:
        AplicaControleVolanteSetas();
        AplicaAceleradorFreioMobile();
        break;
    case teclado: readKeyboard(); break;
    case tecladoNumerico: readKeypad(); break;
    case mouse:
        PegaMouseQen();
        inputVolante = limitSteering(sentidoGira);
        // One axis serves both pedals, so they are never pressed together: 0.6 gives throttle 0.6
        // and brake 0, while -0.4 gives throttle 0 and brake 0.4.
        inputAcelerador = clamp01(sentidoAvanca);
        inputFreio = clamp01(-sentidoAvanca);
        break;
    case mouseETeclado:
        PegaMouseQen();
        inputVolante = limitSteering(sentidoGira);
        // Here the mouse only steers; its forward part is left unused and the keys work the
        // pedals.
        readPedalKeys();
        break;
    case volanteGenerico: readGenericWheel(); break;
    case tilt2:
    case volanteLogitech: // The vehicle's own device input reads these two.
    case volanteThrustmaster: break;
    }
}

void QenMobileControls::readLookKeys() {
    const tdsControles scheme = tipoControleEscolhido;
    // The plain arrow keys turn the view in these three schemes only. The bound actions and the
    // on-screen buttons do so in every scheme.
    const bool arrowsLook = scheme == tecladoNumerico || scheme == mouse || scheme == mouseETeclado;
    const auto looks = [&](Key key, const char* action, const Ref<ctrlGenericoSetasDirecionais>& button) {
        return (arrowsLook && Input::held(key)) || Input::held(action) || (button && button->tahApertando);
    };
    MouseOrbitCamera::forcarRotacaoCamVolanteEsq = looks(Key::Left, Actions::strCamera2, botaoCamLeft);
    MouseOrbitCamera::forcarRotacaoCamVolanteDir = looks(Key::Right, Actions::strCamera3, botaoCamDir);
}

void QenMobileControls::AplicaControleVolanteTilt() {
    const TiltResponse response{valueOf(sldMaxTiltDeviceAngle), valueOf(sldDeadZone), valueOf(sldLerpSpeed),
                                valueOf(sldMaxTargetAngle)};
    // Normalizing leaves only the direction, so the sideways part does not grow with the strength
    // of the acceleration.
    inputVolante = tiltSteering(normalized(Input::acceleration()).x, response, Time::delta());
}

void QenMobileControls::AplicaControleVolanteVolante() { inputVolante = limitSteering(SteeringWheel::angle); }

void QenMobileControls::AplicaControleVolanteSetas() {
    if (isOn(toggleDesativarSensibilidadeSetas))
        inputVolante = inputVolanteTemp;
    else
        inputVolante = easedArrowSteering(inputVolante, inputVolanteTemp, valueOf(sensibilidadeSetas), Time::delta());
}

void QenMobileControls::AplicaAceleradorFreioMobile() {
    inputAcelerador = usarAceleradorProgressivo ? valueOf(sliderAcelerador) : Accelerator::acceleration;
    // The plain brake is all or nothing: Brake::brake is compared with kPressed and not used as an
    // amount.
    const float pressedBrake = Brake::brake == Brake::kPressed ? 1.0f : 0.0f;
    inputFreio = usarFreioProgressivo ? valueOf(sliderFreio) : pressedBrake;
}

void QenMobileControls::readKeyboard() {
    Actions::usarSensibilidadeTeclado = !isOn(toggleDesativarSensibilidadeTeclado);
    Actions::tecladoMovementRate = valueOf(sensibilidadeTeclado);
    Actions::tecladoAutoCenterRate = valueOf(sensibilidadeTecladoCenter);

    // Left wins when both keys are held.
    inputVolante = Input::held(Actions::strKeyLeftTurn) ? -1.0f : pedal(Actions::strKeyRightTurn);
    if (Actions::usarSensibilidadeTeclado) {
        // The smoothed angle needs its own field, because inputVolante has just been overwritten
        // with the bare target of the keys.
        m_steerValue = keyboardSteering(m_steerValue, inputVolante, Actions::tecladoMovementRate,
                                        Actions::tecladoAutoCenterRate, Time::delta());
        inputVolante = m_steerValue;
    }
    readPedalKeys();
}

void QenMobileControls::readKeypad() {
    // Key 8 alone gives 0.8 and together with plus gives 1; plus alone gives no throttle.
    const float throttle = Input::held(Key::KeypadPlus) ? 1.0f : kKeypadThrottle;
    inputAcelerador = Input::held(Key::Keypad8) ? throttle : 0.0f;
    inputFreio = Input::held(Key::Keypad2) ? 1.0f : 0.0f;

    // Each call moves the wheel by the length of a physics step: at 0.02 it takes 50 calls from
    // the centre to full lock. With none of the three keys held the wheel stays where it is.
    const float step = Time::physicsStep();
    if (Input::held(Key::Keypad4))
        inputVolante -= step;
    else if (Input::held(Key::Keypad6))
        inputVolante += step;
    else if (Input::held(Key::Keypad5) && inputVolante != 0.0f)
        inputVolante -= sign(inputVolante) * step;
    inputVolante = limitSteering(inputVolante);
}

void QenMobileControls::readGenericWheel() {
    inputVolante = limitSteering(Input::axis(Actions::strJoySteeringWheel));
    inputAcelerador = clamp01(Input::axis(Actions::strJoyThrottle));
    inputFreio = clamp01(Input::axis(Actions::strJoyBrake));
    // Applied after the clamp, so a multiplier above 1 can take the brake past 1.
    if (QENCONTROL::multiplicadorFreioVolanteAtivado) inputFreio *= QENCONTROL::multiplicadorFreioVolante;
    inputEmbreagem = clamp01(Input::axis(Actions::strJoyClutch));
}

void QenMobileControls::measurePointer() {
    // At least 1 on each axis, so that a window without size does not cause a division by zero.
    const Vec2 halfScreen = glm::max(glm::floor(Graphics::screenSize() / 2.0f), 1.0f);
    // The centre is 0 and the edges are about -1 and 1. On a screen 1920 wide, x = 1440 gives
    // (1440 - 960) / 960 = 0.5. A pointer outside the window goes beyond 1, hence the clamps in
    // PegaMouseQen.
    const Vec2 share = (Input::mousePosition() - halfScreen) / halfScreen;
    porcentagemX = share.x;
    porcentagemY = share.y;
}

// Leaves its result in sentidoGira and sentidoAvanca, from which readScheme makes steering and
// pedals.
void QenMobileControls::PegaMouseQen() {
    // With a modifier held the pointer is for the cockpit's switches and the overlay.
    if (QENCONTROL::apertandoTeclaModificadoraGeral()) {
        sentidoGira = sentidoAvanca = 0.0f;
        return;
    }
    // On a panel or button the pointer is the interface's: the wheel stays where it was, and the pedals go back to
    // rest, since a throttle held there would drive on with nobody driving.
    if (Ui::ownsMouse()) {
        sentidoAvanca = 0.0f;
        return;
    }
    measurePointer();
    sentidoGira = std::clamp(porcentagemX, -1.0f, 1.0f);
    sentidoAvanca = std::clamp(porcentagemY, -1.0f, 1.0f);
}

// Uses stepped gains instead of a clamp, so the result can pass 1: a position of 0.95 with the
// edge gain 1.5 gives 1.425.
void QenMobileControls::PegaMouseQen2() {
    measurePointer();
    sentidoGira = banded(porcentagemX, 0.5f, 0.9f);
    sentidoAvanca = banded(porcentagemY, 0.8f, 1.5f);
}

} // namespace vantor

/*
 * Runs a bus whose lamps light up by swapping the shader and texture of their materials. onCreate
 * links the vehicle package, classic or modular, and applies the settings; onStart then creates
 * the sounds and sets the starting state. Each frame reads the vehicle first, then handles the
 * driver's actions, and last updates lamps, needles, mirrors and sounds from the result. Most
 * methods branch on isModular, because the two packages are driven through different components.
 */
#include "bus/legacy/QENControlesBusLegacyShader.h"

#include "bus/doors/QENCtrlPortasPeds.h"
#include "bus/rig/removeComponents.h"
#include "controls/QenInputConstants.h"
#include "controls/bridges/ModularInputQen.h"
#include "controls/bridges/VehicleStandardInputQen.h"
#include "core/QENCONTROL.h"
#include "core/QenPrefs.h"
#include "passengers/QENBusStop.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Time.h"
#include "platform/vehicle/classic/ClassicVehicle.h"
#include "platform/vehicle/modular/ModularAudio.h"
#include "platform/vehicle/modular/ModularVehicle.h"
#include "sound/LoopControl.h"
#include "sound/VehicleAudioQen.h"

namespace vantor {

using Twin = QENControlesBusLegacyShader;

void Twin::onCreate() {
    linkPackage();
    linkBody();
    usarParticulas = QenPrefs::isOn("particulasJogador", false);
    if (!usarParticulas && fumacaEscapamento) fumacaEscapamento->object().destroy();
    readMirrorSettings();
    // The default of 300 gives mirrors that see 210 far, or 150 with otimizarEspelhos on.
    const float mirrorDistance =
        QenPrefs::GetFloat("distanciaVisivel", 300) * (QenPrefs::isOn("otimizarEspelhos", false) ? 0.5f : 0.7f);
    AtualizaEspelhosMobile(mirrorDistance, mirrorDistance);
    AtualizaVariaveisDosObjetos();
    const auto head = posicaoCamF1 ? posicaoCamF1->parent() : nullptr;
    // With cabecaMove at 0 the camera's parent loses its joint and body, so physics no longer
    // moves it.
    if (head && QenPrefs::GetInt("cabecaMove", 1) == 0) removeComponents<HingeJoint, RigidBody>(*head);
    if (QENCONTROL::usarReflexos) createReflectionProbe();
    // The distance is stored for each bus by name; with no bus chosen the key is "DPT_zok".
    distPercorridaTotal = QenPrefs::GetFloat("DPT_" + QenPrefs::GetString("bus", "zok"), 0);
}

void Twin::linkPackage() {
    if (!isModular()) {
        scriptDirigivel = object().get<ClassicVehicle>();
        scriptAudio = object().get<VehicleAudioQen>();
        scriptInput = object().get<VehicleStandardInputQen>();
        return;
    }
    scriptDirigivelModular = object().get<ModularVehicle>();
    baseModular = scriptDirigivelModular;
    scriptAudioModular = object().get<ModularAudio>();
    scriptInputModular = object().get<ModularInputQen>();
    // A mod keeps the gearbox and clutch that its vehicle came with.
    if (ehMod || !scriptDirigivelModular) return;
    scriptDirigivelModular->gearbox.type = ehCambioManual ? GearboxType::Manual : GearboxType::Automatic;
    scriptDirigivelModular->clutch.type = ClutchType::TorqueConverter;
}

void Twin::onStart() {
    AcertaUltimaPosicao();
    LoadBancoPosicoes();
    recordNeedlePoses();
    usarMultiSomFreoPisada = false;
    CriaOsAudioSources();
    // Read after CriaOsAudioSources, as are the two sources below, so that newly created ones are
    // taken into account.
    temSomFreioRaspando = bool(somFreioRaspando);
    for (const Source& source : {ASsomCatraca, ASsomValidador}) {
        if (!source) continue;
        source->volume = 0.3f;
        source->spatialBlend = 1;
    }
    if (isModular()) {
        // A modular bus just gets its handbrake set here; the classic start is for the other
        // package.
        freioDeMaoAtivado = true;
    } else {
        startClassicPower();
    }
    findVoices();
}

void Twin::onFrame() {
    constexpr float kPauseAfterSlowTick = 0.1f;
    if (!isModular()) {
        readClassicState();
    } else if (baseModular) {
        readModularState();
    }
    trackBrakePedal();
    updateComplaints({.slowFrom = 7, .slowTo = 30, .fastFrom = 70});
    ProcessaInput();
    // Slow and fast lamp work never share a frame: the blinkers wait until the slow tick is not
    // due and its counter has reached 0.1.
    if (slowTickIsDue()) {
        ProcessaLuzesLentas();
        ProcessaAnimacoesLentas();
    } else if (contadorSegundosTicTac >= kPauseAfterSlowTick) {
        ProcessaLuzesRapidas();
    }
    // The needles and steering wheel are posed only for the inside camera, which is the one that
    // shows them.
    if (QENCONTROL::ehCameraInterna) AnimaPonteiros();
    showMirrorsInView();
    processBodySounds();
    countDistance();
}

void Twin::onTriggerEnter(Collider& other) {
    if (other.object().hasTag(QENBusStop::kTag)) pontoQueOBusaoTah = other.object().get<QENBusStop>();
}

void Twin::ConfiguraBusaoTemp() {
    bindPartsByPath();
    for (const auto& part : object().descendants()) bindLampsByCode(*part);
}

void Twin::ProcessaInput() {
    // The first group that handles an action ends the chain, so the air conditioning is looked at
    // only when neither driving nor stop actions did anything. Gear actions are read in every
    // case.
    if (!processDrivingActions() && !processStopActions() && wasReleased(QenInputConstants::strAirConditioning)) {
        ClicouArCondicionado();
    }
    processClassicGearActions();
}

void Twin::LigaDesligaOnibus() {
    TocaSom(onibusLigado ? ASsomLigandoEletrica : ASsomDesligandoEletrica);
    LigaDesligaMotorClassico();
    if (!onibusLigado) {
        clearLightSwitches(); // The lamps keep their look until their switch is next worked.
        setFan(0);
    }
    light(texObjetosAcesosBusaoLigado, true);
}

void Twin::ClicouMarchaD() { selectGear(kGearD, &ModularInputQen::TocaMarcha1); }
void Twin::ClicouMarchaN() { selectGear(kGearN, &ModularInputQen::TocaMarchaN); }
void Twin::ClicouMarchaR() { selectGear(kGearR, &ModularInputQen::TocaMarchaR); }

// The classic package takes the gear number; the modular one ignores it and gets the command
// method instead.
void Twin::selectGear(int gear, void (ModularInputQen::*command)()) {
    if (!isModular()) {
        selectClassicGear(gear);
    } else if (scriptInputModular) {
        (*scriptInputModular.*command)();
    }
}

void Twin::ClicouArCondicionado() {
    if (!temSomArCondicionado1 || !temSomArCondicionado2 || !onibusLigado) return;
    TocaSom(ASsomLigaBotaoGenerico);
    // Steps through 0, 1, 2 and back: from state 2, (2 + 1) % 3 gives 0.
    setFan((estadoArCondicionado + 1) % 3);
}

void Twin::setFan(int state) {
    estadoArCondicionado = state;
    chooseFanSound(state);
}

TexturePtr Twin::unlitTexture(tiposTexturasAcesas kind) const {
    switch (kind) {
    case paradaSolicitada: return imgParadaSolicitadaApagada;
    case painel:
    case fundoPainel: return imgPainelApagado;
    case ponteiros: return imgPonteirosApagados;
    case interior: return imgInteriorApagado;
    case lampadas: return texLampadasApagadas;
    case lanternas: return texLanternasExtApagadas;
    }
    return nullptr;
}

void Twin::ProcessaMaterialIluminado(const MaterialPtr& materialPraAcender, bool acende, tiposTexturasAcesas tipo) {
    // Without power everything is dark, whatever the caller asks for.
    const bool lit = onibusLigado && acende;
    const Shader shader = lit ? shaderLegacyAceso : shaderLegacyNormal;
    // The shader serves as the memory of what is shown. If it already fits, the texture is left
    // alone too, so a new texture for the same state appears only after the lamp has changed once.
    if (!materialPraAcender || materialPraAcender->shader == shader) return;
    materialPraAcender->shader = shader;
    materialPraAcender->texture = lit ? litTexture(tipo) : unlitTexture(tipo);
}

/// Dimmed, the dashboard is dark and the tail lamps are fully lit.
void Twin::showLit(const MaterialPtr& material, bool on, Color color, tiposTexturasAcesas kind) {
    // Any colour other than corBranco counts as dimmed: a dashboard material then goes dark, while
    // one of kind lanternas stays lit.
    ProcessaMaterialIluminado(material, on && (color == corBranco || kind == lanternas), kind);
}

void Twin::blinkersChanged() { loopWhile(anyBlinkerOn(), ASsomDasSetas, 1); }

void Twin::ProcessaLuzesRapidas() {
    constexpr float kCycleSeconds = 1;
    constexpr float kDarkSeconds = 0.4f;
    contadorTimer -= Time::delta();
    // Counting down from 1 with the limit at 0.4 gives about 0.6 seconds lit and 0.4 dark. Only
    // frames in which onFrame calls this are counted.
    if (contadorTimer < 0) contadorTimer = kCycleSeconds;
    luzPiscando = contadorTimer > kDarkSeconds;
    showBlinkers();
}

void Twin::ProcessaLuzesLentas() {
    // The handbrake lights the brake lamps as well, even with the pedal released.
    luzDeFreioMaisForteAtivada = busFreio > 0 || freioDeMaoAtivado || busFreioDeMao > 0;
    showBrakeLamps(luzDeFreioMaisForteAtivada);
    showReversing();
    temPortaAberta = scritptPortas && scritptPortas->TemAlgumaPortaAberta();
}

void Twin::ProcessaAnimacoesLentas() {
    // usarParticulas is tested first because onCreate destroys the smoke's object when it is off.
    if (!usarParticulas || !fumacaEscapamento) return;
    fumacaEscapamento->object().setActive(motorLigado);
    fumacaEscapamento->rate = exhaustRate();
}

void Twin::AnimaPonteiros() {
    // Half lock, a busSteer of 0.5, turns the wheel by 360 degrees.
    const float degrees = busSteer * 720;
    const auto wheel = transformVolante[Completo];
    if (!ehMod) {
        turnSteeringWheels(degrees);
    } else if (wheel && (rotateSteeringWheelOnY || rotateSteeringWheelOnZ || rotateSteeringWheelOnX)) {
        // If several axes are ticked, y wins over z and z over x; with none ticked the wheel is
        // not turned.
        wheel->setLocalEuler(degrees * (rotateSteeringWheelOnY ? kUp : rotateSteeringWheelOnZ ? kForward : kRight));
    }
    poseMarkerNeedles();
}

void Twin::SetRigidBodiesAsKinematic(bool isKinematic) {
    if (!corpoRigido) return;
    // Worked out before the loop below changes the body, since isKinematic would afterwards give
    // the new value.
    const bool released = corpoRigido->isKinematic() && !isKinematic;
    // Velocities are kept only on the change from moving to frozen, so freezing twice does not
    // overwrite them with those of a body at rest.
    if (isKinematic && !corpoRigido->isKinematic()) {
        m_velocity = corpoRigido->velocity();
        m_angularVelocity = corpoRigido->angularVelocity();
    }
    for (const auto& body : {corpoRigido, corpoRigidoT1, corpoRigidoT2}) {
        if (body) body->setKinematic(isKinematic);
    }
    // Velocities go back only on a real release, and after the body has stopped being kinematic,
    // so that the bus rolls on as it did before.
    if (!released) return;
    corpoRigido->setVelocity(m_velocity);
    corpoRigido->setAngularVelocity(m_angularVelocity);
}

} // namespace vantor

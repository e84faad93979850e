// Creation, start and the end of the bus.
#include "bus/QENControlesBus.h"

#include "bus/rig/removeComponents.h"
#include "bus/signs/TrocaItinerario.h"
#include "controls/QenMobileControls.h"
#include "controls/bridges/ModularInputQen.h"
#include "controls/bridges/VehicleStandardInputQen.h"
#include "controls/displays/FPSDisplayNovo.h"
#include "core/QENCONTROL.h"
#include "core/QenPrefs.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Joint.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/vehicle/classic/ClassicVehicle.h"
#include "platform/vehicle/modular/ModularAudio.h"
#include "platform/vehicle/modular/ModularVehicle.h"
#include "sound/QenSomMotorManager.h"
#include "sound/VehicleAudioQen.h"

namespace vantor {

namespace {

// Takes the bus from creation to its end. Creation binds the body and parts and loads the saved
// totals; start links the vehicle package, then prepares sound, power, moving parts and effects;
// destruction writes the totals back. While enabled, the bus is also published to FPSDisplayNovo.
// Start changes some settings in place, so it must run only once for each bus.
constexpr std::string_view kSpeedTrendTimer = "AtualizaEstadoVelocidade";

} // namespace

void QENControlesBus::onCreate() {
    // A trip that ended inside a zone must not silence the next one's passengers.
    podeReclamarVelocidadeAlta = true;
    podeReclamarVelocidadeBaixa = true;
    maxGrausGiroVolante = 720;
    scriptLetreiro = object().get<TrocaItinerario>();
    linkBody();
    if (!terceirizarAnimacoes) AtualizaVariaveisDosObjetos();
    prepareDriverView();
    if (QENCONTROL::usarReflexos && !QENCONTROL::usarReflexosSSR) createReflectionProbe();
    loadTotals();
}

void QENControlesBus::prepareDriverView() {
    readMirrorSettings();
    // High quality replaces the distances just read from the settings, so this has to stand
    // between reading them and applying them.
    if (QENCONTROL::espelhosMaisQualidade) {
        distRenderEspelhoEsq = 150;
        distRenderEspelhoDir = 100;
    }
    AtualizaEspelhosMobile(distRenderEspelhoEsq, distRenderEspelhoDir);

    const auto head = posicaoCamF1 ? posicaoCamF1->parent() : nullptr;
    if (!head) return;
    // With cabecaMove at 0 the head loses its joints and its body, so physics no longer moves it.
    // The default of 1 keeps them.
    if (QenPrefs::GetInt("cabecaMove", 1) == 0) removeComponents<HingeJoint, ConfigurableJoint, RigidBody>(*head);
    // The container goes between the head and the camera position, so the camera can be moved
    // through it apart from the head. Without a camera position or a parent it isn't created.
    containerCamF1 = head->addChild("containerCamF1");
    posicaoCamF1->setParent(containerCamF1);
}

void QENControlesBus::loadTotals() {
    // The name is part of the keys, so it must be read first: a bus called zok keeps its distance
    // under DPT_zok. CatracadosGeral has no name in its key and is shared by all buses.
    strNomeDoBusAtual = QenPrefs::GetString("bus", "zok");
    distPercorridaTotal = QenPrefs::GetFloat("DPT_" + strNomeDoBusAtual, 0);
    qtdeCatracadosEsteBusTotal = QenPrefs::GetInt("Catracados_" + strNomeDoBusAtual, 0);
    qtdeCatracadosGeral = QenPrefs::GetInt("CatracadosGeral", 0);
}

// Writes the values held in memory over the stored ones, so loadTotals must have run before, or
// the stored totals would be lost.
void QENControlesBus::SalvaCatracados() {
    QenPrefs::SetFloat("DPT_" + strNomeDoBusAtual, distPercorridaTotal);
    QenPrefs::SetInt("Catracados_" + strNomeDoBusAtual, qtdeCatracadosEsteBusTotal);
    QenPrefs::SetInt("CatracadosGeral", qtdeCatracadosGeral);
}

void QENControlesBus::AddUmPassageiroNaContagem() {
    // The session count is the only one of the three that isn't saved.
    ++qtdeCatracadosSessao;
    ++qtdeCatracadosEsteBusTotal;
    ++qtdeCatracadosGeral;
}

void QENControlesBus::onEnable() {
    FPSDisplayNovo::ctrlBus = this;
    FPSDisplayNovo::temCtrlBus = true;
    // The check by name keeps a bus that is disabled and enabled again from getting a second
    // timer.
    if (!hasTimer(kSpeedTrendTimer)) repeatTimer(kSpeedTrendTimer, 0, 0.5f, [this] { AtualizaEstadoVelocidade(); });
}

void QENControlesBus::onDisable() {
    // The flag falls before the pointer is cleared, and onEnable sets the pointer before the flag,
    // so the flag never stands over a null pointer.
    FPSDisplayNovo::temCtrlBus = false;
    FPSDisplayNovo::ctrlBus = nullptr;
}

void QENControlesBus::onStart() {
    constexpr float kLimiterMargin = 2;
    // The blink clock runs for twice this value, so halving makes the configured figure the whole
    // cycle: 0.8 gives 0.4 lit and 0.4 dark.
    intervaloDasSetas /= 2;
    speedLimit += kLimiterMargin;
    if (isModular()) {
        linkModularPackage();
    } else {
        linkClassicPackage();
    }
    AcertaUltimaPosicao();
    LoadBancoPosicoes();
    if (QenPrefs::GetInt("tgUsarFreioSimplesBT5", 0) != 0) usarMultiSomFreoPisada = false;
    if (!ehMod) CriaOsAudioSources();
    temSomFreioRaspando = ASsomFreioRaspando && ASsomFreioRaspando->clip;
    setInitialPower();
    findVoices();
    if (!terceirizarAnimacoes) prepareMovingParts();
    prepareEffects();
    if (!ehMod) InstanciaCobrador();
    if (QenMobileControls::instance) QenMobileControls::instance->AlteraControleAgora();
}

void QENControlesBus::linkClassicPackage() {
    scriptDirigivel = object().get<ClassicVehicle>();
    scriptAudio = object().get<VehicleAudioQen>();
    scriptInput = object().get<VehicleStandardInputQen>();
    if (!scriptSomMotorManager) {
        usarSomMotorManager = false;
        return;
    }
    // With an engine sound manager present, the engine sources of the vehicle audio are switched
    // off so that the engine isn't heard twice.
    for (const auto& audio : object().getAllInChildren<VehicleAudioQen>()) {
        if (audio->engine.audioSource) audio->engine.audioSource->setEnabled(false);
    }
}

void QENControlesBus::linkModularPackage() {
    // An already assigned vehicle is kept. This must come before modularVehicles() is used, which
    // returns nothing without it.
    if (!scriptDirigivelModular) scriptDirigivelModular = object().get<ModularVehicle>();
    scriptAudioModular = object().get<ModularAudio>();
    scriptInputModular = object().get<ModularInputQen>();
    baseModular = usarScriptDirigivelTracao ? scriptDirigivelModularTracao : scriptDirigivelModular;
    for (const auto& vehicle : modularVehicles()) {
        vehicle->antiLock.enabled = QENCONTROL::usarABS;
        vehicle->tractionControl.enabled = QENCONTROL::usarTCS;
        vehicle->stabilityControl.enabled = QENCONTROL::usarESC;
        vehicle->antiSpin.enabled = QENCONTROL::usarASR;
    }
    if (!scriptSomMotorManager) {
        usarSomMotorManager = false;
    } else if (!usarSomMotorManager) {
        // A manager that isn't wanted is destroyed and the package keeps its own engine sound. One
        // that is wanted silences the package's engine sources.
        scriptSomMotorManager->destroy();
    } else if (scriptAudioModular) {
        scriptAudioModular->disableEngineSources();
    }
    if (!ehMod) setUpGearbox();
}

void QENControlesBus::prepareMovingParts() {
    recordNeedlePoses();
    AjeitaPecasAnimadasNoInicio();
    if (QENCONTROL::usarBusLite) DesativaAnimacoes();
    lightDashboard(); // The rotating needles' materials have only now been taken.
    if (temArCondicionado) {
        temperaturaInternaNatural = naturalCabinTemperature();
        // The cabin starts at its natural temperature, as if the air conditioning had not run yet.
        temperaturaInterna = temperaturaInternaNatural;
    }
}

void QENControlesBus::prepareEffects() {
    if (QENCONTROL::TahUsandoEfeitos()) {
        for (const auto& lamp : luzesDoBusao) {
            if (lamp) lamp->range *= 2;
        }
    }
    animarFumacaEscapamento = fumacaEscapamento && QENCONTROL::usarParticulasJogador;
    // The flag above is already false here, so code that checks it won't touch the destroyed
    // smoke.
    if (fumacaEscapamento && !animarFumacaEscapamento) fumacaEscapamento->object().destroy();
}

void QENControlesBus::onDestroy() {
    SalvaCatracados();
    SalvaPecasAnimadasAoSair();
}

} // namespace vantor

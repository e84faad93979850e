#pragma once

#include <initializer_list>
#include <string_view>

#include "bus/controller/BusLamps.h"
#include "bus/controller/BusSounds.h"
#include "bus/controller/BusState.h"
#include "platform/scene/Component.h"

namespace vantor {

class Camera;
class ClassicVehicle;
class ConfigurableJoint;
class ModularInputQen;
class ModularVehicle;
class ModularAudio;
class ParticleSystem;
class QENBusStop;
class QENCtrlPortasPeds;
class QenMobileControls;
class RigidBody;
class VehicleAudioQen;
class VehicleStandardInputQen;
class VozesPassageiros;

/// What the bus controller `QENControlesBus` and its older twin have in common. Its operations are in
/// bus/shared/, a file to a topic.
class BusController : public Component, public BusState, public BusLamps, public BusSounds {
public:
    tipoControleCarro scriptCarroTipo = tipoControleCarro::Classico;
    bool ehMod = false; ///< The mod loader has made the sounds, the conductor and the gearbox.
    bool ehCambioManual = false;
    int qtdePortasDireitas = 3;
    int qtdePortasEsquerdas = 3;
    float speedkmhMax = 120; ///< The top of the speed gauge.

    Ref<RigidBody> corpoRigido, corpoRigidoT1, corpoRigidoT2;
    float massaPadraoDoBusao = 0; ///< kg, with nobody aboard.
    Ref<ConfigurableJoint> jointArticulado1;
    Ref<QENCtrlPortasPeds> scritptPortas;
    Ref<QenMobileControls> scriptMobileControls;
    Ref<VozesPassageiros> scriptVoz;
    bool temScriptVoz = false;
    Ref<Camera> cameraAtual;
    Ref<Object> refProbe;
    Ref<QENBusStop> pontoQueOBusaoTah;
    Ref<Object> posCatraca;
    Ref<ParticleSystem> fumacaEscapamento;

    Ref<ClassicVehicle> scriptDirigivel;
    Ref<VehicleAudioQen> scriptAudio;
    Ref<VehicleStandardInputQen> scriptInput;
    Ref<ModularVehicle> scriptDirigivelModular;
    Ref<ModularVehicle> baseModular; ///< The one whose data bus is read.
    Ref<ModularAudio> scriptAudioModular;
    Ref<ModularInputQen> scriptInputModular;

    PerVariant<Ref<Object>> pecaVolante, transformVolante;
    Vec3 volanteRotacionadoEulerAngles{-60, 0, 0};
    /// The needles `pntVelocidade` and `pntRPM` turn from their rest pose through these markers' poses.
    Ref<Object> pntVelocidadeMeio, pntVelocidadeMax, pntRPMMeio, pntRPMMax;

    Ref<Object> posicaoCamF1; ///< The driver's camera hangs here.
    float posicaoMotoristaPosX = 0;
    float posicaoMotoristaPosY = 0;
    float posicaoMotoristaPosZ = 0;
    float posicaoMotoristaRotX = 0; ///< These two are components of a quaternion, not angles.
    float posicaoMotoristaRotY = 0;
    Ref<Object> camEspEsq, camEspDir, camEspMeio;
    bool usarEspelhoEsq = false;
    bool usarEspelhoDir = false;
    bool usarEspelhoMeio = false;

    // Power and brake
    virtual void LigaDesligaOnibus() = 0; ///< Applies `onibusLigado`.
    void ClicouLigaDesligaOnibus();
    void ClicouFreioDeMao();
    virtual void ClicouMarchaD() = 0;
    virtual void ClicouMarchaN() = 0;
    virtual void ClicouMarchaR() = 0;

    // Switches, and the lamps that follow them
    void ClicouFarolBaixo();
    void ClicouFarolAlto();
    void ClicouLuzInterna1() { toggleInteriorLight(1); }
    void ClicouLuzInterna2() { toggleInteriorLight(2); }
    void ClicouLuzInterna3() { toggleInteriorLight(3); }
    void ClicouSetaEsquerda();
    void ClicouSetaDireita();
    void ClicouPiscaAlerta();
    void LigaDesligaFarolBaixo();
    void LigaDesligaFarolAlto();
    void LigaDesligaSetaEsquerda();
    void LigaDesligaSetaDireita();
    void LigaDesligaPisca();
    void DesligaTodasAsSetas();
    void LigaDesligaLuzInterna(int numeroDaLuz);
    virtual void LigaParadaSolicitada(bool ehPraLigar);

    // Sounds
    void TocaSom(const Source& somPraTocar);
    void TocaBuzina(bool ehPraTocar);
    void TocaValidador();
    virtual void TocaCatraca();
    virtual void TocaCampainha();
    void TocaFreioPisada();
    void TocaBarulheiraBump();
    void TocaSomPorta1Abrindo() { playDoorSound(ASsomPorta1Abre, ASsomPorta1Fecha); }
    void TocaSomPorta2Abrindo() { playDoorSound(ASsomPorta2Abre, ASsomPorta2Fecha); }
    void TocaSomPorta3Abrindo() { playDoorSound(ASsomPorta3Abre, ASsomPorta3Fecha); }
    void TocaSomPorta1Fechando() { playDoorSound(ASsomPorta1Fecha, ASsomPorta1Abre); }
    void TocaSomPorta2Fechando() { playDoorSound(ASsomPorta2Fecha, ASsomPorta2Abre); }
    void TocaSomPorta3Fechando() { playDoorSound(ASsomPorta3Fecha, ASsomPorta3Abre); }

    // The driver's seat. `sentido` is the step that the seat panel's button passes.
    void SetBancoGiroHoriozntal(int sentido);
    void SetBancoGiroVertical(int sentido);
    void SetBancoLados(int sentido) { slideSeat(posicaoMotoristaPosX, sentido); }
    void SetBancoCimaBaixo(int sentido) { slideSeat(posicaoMotoristaPosY, sentido); }
    void SetBancoFrenteTras(int sentido) { slideSeat(posicaoMotoristaPosZ, sentido); }
    void SetBancoAjusteFOV(int sentido);
    void SalvaBancoPosicoes();
    void LoadBancoPosicoes();
    void ResetBancoPosicoes();
    void CentralizaPosicaoRotacaoCameraMotorista();

    /// Call after moving the bus, so that the jump is not counted as distance.
    void AcertaUltimaPosicao();
    /// Takes the lamps' materials and the steering wheels from the objects that name them.
    void AtualizaVariaveisDosObjetos();
    virtual void AlteraMassaBusao(float kg);

protected:
    /// The speeds, in km/h, at which passengers complain.
    struct ComplaintLimits {
        float slowFrom, slowTo, fastFrom;
        bool mayFindSlow = true;
        bool mayFindFast = true;
    };
    template <class Controller> struct Command {
        std::string_view action;
        void (Controller::*run)();
    };

    // Where the two controllers differ.
    virtual void showLit(const MaterialPtr& material, bool on, Color color, tiposTexturasAcesas kind) = 0;
    virtual bool worksOwnLamps() const { return true; }
    virtual void lightDashboard();
    virtual void playInteriorLightSound(bool on) { playSwitchSound(on); }
    virtual void blinkersChanged() = 0;
    virtual Ref<Object> seat() const = 0;
    virtual void seatFieldOfViewLoaded() {}

    bool isModular() const { return scriptCarroTipo == tipoControleCarro::Modular; }
    void linkBody();
    void createReflectionProbe();
    void findVoices();
    void startClassicPower();
    void LigaDesligaMotorClassico();
    void selectClassicGear(int gear);
    void onPhysicsStep() override;

    /// Reads what both controllers read. True when the engine has just started or stopped.
    bool readModularState();
    void readClassicState();
    void trackBrakePedal();
    void updateComplaints(const ComplaintLimits& limits);
    void countDistance();
    /// True twice a second.
    bool slowTickIsDue();
    float contadorSegundosTicTac = 0;

    /// Runs the first command whose action was released in this frame. False when there is none.
    template <class Controller> bool runFirstReleased(std::initializer_list<Command<Controller>> commands) {
        for (const auto& command : commands) {
            if (!wasReleased(command.action)) continue;
            (static_cast<Controller*>(this)->*command.run)();
            return true;
        }
        return false;
    }
    static bool wasReleased(std::string_view action);
    /// Power, beams and blinkers.
    bool processDrivingActions();
    /// Hazard lights, interior lights and the parking brake.
    bool processStopActions();
    void processClassicGearActions();

    void light(const BusLamp& lamp, bool on, Color color = corBranco);
    static void setActive(const BusLightObjects& objects, bool active);
    void showBlinkers();
    void showBrakeLamps(bool braking);
    void showReversing();
    void showStopRequest();
    void clearLightSwitches();
    bool anyBlinkerOn() const { return setaEsquerdaAtivada || setaDireitaAtivada || piscaAlertaAtivado; }

    void CriaOsAudioSources();
    void playSwitchSound(bool on) { TocaSom(on ? ASsomLigaBotaoGenerico : ASsomDesligaBotaoGenerico); }
    void playDoorSound(const Source& wanted, const Source& other);
    bool turnstileIsSounding() const;
    /// False when the bell has to stay silent.
    bool ringBell();
    /// 0 for silence. The next sound step starts the wanted one.
    void chooseFanSound(int level);
    void processBodySounds();

    /// 0..1; a gauge with no range stays at rest.
    static float gaugeFraction(float value, float top);
    void recordNeedlePoses();
    void turnSteeringWheels(float degrees);
    void poseMarkerNeedles();
    float exhaustRate() const;

    void readMirrorSettings();
    void AtualizaEspelhosMobile(float leftDistance, float rightDistance);
    void showMirrorsInView();

    void bindPartsByPath();
    void bindLampsByCode(Object& part);

private:
    struct NeedlePoses {
        Quat start, middle, maximum;
    };

    bool* interiorLightSwitch(int number);
    void toggleInteriorLight(int number);
    void toggleBlinker(bool& blinker);
    void showBlinker(bool left, bool lit);
    void showBothBlinkers(bool lit);
    void slideSeat(float& offset, int sentido);
    void placeSeat();
    void updateTooSlow(const ComplaintLimits& limits);
    bool somethingHoldsUsUp() const;
    void processBrakeSqueal();
    void processRattle();
    void bindClassicWheels();

    NeedlePoses speedNeedlePoses_, rpmNeedlePoses_;
};

} // namespace vantor

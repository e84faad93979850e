#pragma once

#include <string>

#include "bus/BusController.h"
#include "bus/controller/BusCockpit.h"

namespace vantor {

class PartFinder;
class QenAlteraModularManualPraAutomatico;
class QenSomMotorManager;
class TrocaItinerario;
class cobradorFala;

/// The controller of the player's bus, on its root object. Its state is in the structs that it inherits
/// (bus/controller/*.h), and its operations are in bus/controller/, a file to a topic.
class QENControlesBus : public BusController, public BusCounters, public BusCockpit, public BusClimate {
public:
    static constexpr int kClickableLayer = 13;
    static constexpr int kBusLayer = 10;
    static constexpr std::string_view strTagVeloAlta = "TgVeloAlta";
    static constexpr std::string_view strTagVeloAltaSaiu = "TgVeloAltaSaiu";

    /// Zones of the map switch these off and on.
    static inline bool podeReclamarVelocidadeAlta = true;
    static inline bool podeReclamarVelocidadeBaixa = true;

    bool ehSoAutomatico = false;       ///< Keeps the gearbox that the template gave it.
    bool terceirizarAnimacoes = false; ///< Another component works the lamps and the cockpit.
    bool temNovaSuspensao = false;     ///< Passengers weigh on the body.
    float multiplicadorForcaPessoaEntrando = 150;
    bool temLimitadorDeVelocidade = false;
    float speedLimit = 90; ///< km/h, as the next two.
    float maxSpeedToComplain = 70;
    float minSpeedToComplain = 20;
    float PNRPMmaxRPM = 3200; ///< The top of the RPM gauge.
    float maxGrausGiroVolante = 720;
    float intervaloDasSetas = 0.8f; ///< A whole blink cycle until the start step halves it.
    std::uint32_t layerMaskBotoesClicaveis = 1u << kClickableLayer;
    std::uint32_t layerMaskLuzesDoBusao = 1u << kBusLayer;
    std::string strNomeDoBusAtual; ///< The name under which the totals are stored.

    bool usarSomMotorManager = false;
    Ref<QenSomMotorManager> scriptSomMotorManager;
    /// An articulated bus that is pushed by its rear section.
    bool usarScriptDirigivelTracao = false;
    Ref<ModularVehicle> scriptDirigivelModularTracao;
    bool usarInputT1 = false;
    Ref<ModularInputQen> scriptInputModularT1;

    Ref<TrocaItinerario> scriptLetreiro;
    Ref<Object> containerCamF1; ///< The seat adjustment moves it.
    std::vector<Ref<Object>> posicaoCamBotoesPainel;
    Ref<Object> meshRootPrasCamadas;
    float distRenderEspelhoEsq = 40;
    float distRenderEspelhoDir = 30;
    bool animarFumacaEscapamento = false;
    bool allowMouseClicks = false;

    bool temCobrador = false;
    Ref<Object> posCobrador;
    Ref<cobradorFala> scriptCobrador;
    bool cobradorJaAvisouQueDesceuTodoMundo = false;

    float speedAbsolutaAnterior = 0;
    bool tahPerdendoVelocidade = false;
    bool tahGanhandoVelocidade = false;
    bool proximoPontoEhEsquerda = false;
    bool R1open = false, R2open = false, R3open = false, R4open = false;
    bool L1open = false, L2open = false, L3open = false, L4open = false;

    /// The flag above for door 0..7, right doors first; null for any other number.
    bool* doorFlag(int door);

    // Totals, passengers and the road
    void AddUmPassageiroNaContagem();
    void SalvaCatracados();
    void AlteraMassaBusao(float kg) override;
    void AplicaMultaVelocidadeAlta(int permitida, int identificada);
    void AjeitaSteeringHelp(bool ehPraCorrigirMais);
    /// Nothing to do: writing the transform moves every body of the bus at once.
    void SetRigidBodiesAsKinematic(bool /*isKinematic*/) {}

    // Power and gears
    void LigaDesligaOnibus() override;
    void ClicouChaveAKEY();
    void ClicouMarchaD() override;
    void ClicouMarchaN() override;
    void ClicouMarchaR() override;
    void AtualizaCambioManual();

    // Lamps and sounds
    void ProcessaMaterialIluminado(const MaterialPtr& materialPraAcender, bool acende, Color corOuIntensidade,
                                   const TexturePtr& texturaAcesa);
    void LigaParadaSolicitada(bool ehPraLigar) override;
    void TocaCatraca() override;
    void TocaCampainha() override;
    void TocaSomDeMarchaAuto() { TocaSom(ASsomLigaBotaoDeMarcha); }
    void TocaSomPortaEsquerda1Abrindo();
    void TocaSomPortaEsquerda2Abrindo();
    void TocaSomPortaEsquerda3Abrindo();
    void TocaSomPortaEsquerda1Fechando();
    void TocaSomPortaEsquerda2Fechando();
    void TocaSomPortaEsquerda3Fechando();

    // The cockpit
    void ClicouLimpadores();
    void ClicouLimpadoresRapidos();
    void ClicouAbrirJanelasAWBK();
    void ClicouAbrirJanelasAWFR();
    void ClicouAbrirJanelasAWD();
    void ClicouAbrirTampoesAEM1();
    void ClicouAbrirParasolASU();
    void ClicouLigaDesligaArCondicionado();
    void ClicouArCondicionadoTemperaturaDown() { stepTargetTemperature(-1); }
    void ClicouArCondicionadoTemperaturaUp() { stepTargetTemperature(1); }
    void ClicouArCondicionadoVentilador();
    void MostraEscondeVolante(bool ehPraMostrar);
    void InstanciaCobrador();

    // Binding a model's named parts to the fields above
    void ConfiguraBusaoTemp();
    void ConfigurarLetreiroTemp();
    void ConfigurarSkinsTemp();
    void ConfigurarPortasTemp();
    std::vector<Ref<Object>> RetornaPortasEncontradas(std::string_view idDaPorta);
    static void CriaColliderNoBotao(Object& o, bool criarMeshCollider);

    /// Each of the sixteen switches with its part code and the state that it shows.
    struct ButtonRow {
        std::string code;
        TwoStateButton& button;
        const bool& state;
    };
    const std::vector<ButtonRow>& twoStateButtons();

private:
    struct PartRow {
        const char* code;
        const char* settingSuffix;
        TwoStatePart& part;
    };
    struct WheelRow {
        const char* detailed;
        const char* light;
        Ref<Object> pivot;
    };

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onFrame() override;
    void onDisable() override;
    void onDestroy() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onContactEnter(const Contact& contact) override;

    void showLit(const MaterialPtr& material, bool on, Color color, tiposTexturasAcesas kind) override;
    bool worksOwnLamps() const override { return !terceirizarAnimacoes; }
    void lightDashboard() override;
    void playInteriorLightSound(bool on) override { playPanelSound(on); }
    void blinkersChanged() override { AtualizaSetaAnimada(); }
    Ref<Object> seat() const override { return containerCamF1; }
    void seatFieldOfViewLoaded() override;

    // Lifecycle.cpp
    void prepareDriverView();
    void loadTotals();
    void linkClassicPackage();
    void linkModularPackage();
    void prepareMovingParts();
    void prepareEffects();
    // Driving.cpp
    void readDrivingState();
    void AtualizaEstadoVelocidade();
    Routine AplicaForcaColisao(Contact contact);
    std::vector<Ref<ModularVehicle>> modularVehicles() const;
    // Power.cpp and Gears.cpp
    void setInitialPower();
    void powerSigns();
    Routine LigaDesligaModularNoInicio();
    void AtualizaChaveIgnicao();
    void setUpGearbox();
    const QenAlteraModularManualPraAutomatico& automaticGearbox();
    std::array<Renderers*, 8> leverPositions(); ///< Reverse, neutral, then 1 to 6.
    void selectGear(int gear, void (ModularInputQen::*command)());
    void AtualizaCambioAutomatico();
    void showSelectedGear();
    std::array<Ref<Renderer>, 6> selectorButtons() const;
    // Lights.cpp
    void ProcessaLuzesRapidas();
    void ProcessaLuzesLentas();
    void cancelBlinkerBySteering();
    void DesligaTodasAsLuzes();
    void AcendeMultiplex(const Ref<Renderer>& r, bool ehPraAcender);
    void AnimaMultiplex();
    // Sounds.cpp
    void ProcessaSom();
    void playPanelSound(bool on);
    void playLeftDoorSound(const Source& wanted, const Source& other, void (BusController::*rightDoor)());
    void CobradorAvisaQueDesceuTodoMundo();
    // CockpitInput.cpp
    void ProcessaInput();
    void processSwitchActions(bool modifierHeld);
    void processClick();
    void togglePassengerWindows();
    void runClickedPart(std::string_view name);
    // Animation.cpp
    void ProcessaCameraInterna();
    void AnimaPonteiros();
    void FazAnimacoes();
    void ProcessaAnimacoesLentas();
    void AtualizaSetaAnimada();
    void turnNeedle(const RotatedNeedle& needle, float value, float top) const;
    void sweepWipers();
    void showRainOnGlass();
    void turnTurnstile();
    void ParaCatracaATU1() { podeAnimarCatracaATU1 = false; }
    // PartStates.cpp
    std::array<PartRow, 5> twoStateParts();
    void showPart(const TwoStatePart& part);
    void togglePart(TwoStatePart& part);
    void AjeitaPecasAnimadasNoInicio();
    void SalvaPecasAnimadasAoSair();
    void DesativaAnimacoes();
    std::array<WheelRow, 6> wheelPivots() const;
    void putWheelsOnPivots();
    void chooseWheelModels();
    // AirConditioning.cpp
    static float naturalCabinTemperature();
    void ProcessaArCondicionado();
    void AjustaTemperatura(float target);
    void DesligaArCondicionadoAgora();
    void stepTargetTemperature(int degrees);
    void setFanLevel(int level);
    // PartCodes.cpp
    void ConfiguraPecasComNomesNovos();
    void bindGaugesAndWipers(const PartFinder& parts);
    void bindSwitches(const PartFinder& parts);
    void bindGearControls(const PartFinder& parts);
    void bindMultiplex(const PartFinder& parts);
    void bindScreens(const PartFinder& parts);

    std::vector<ButtonRow> buttonRows_;
    bool partStatesRead_ = false;
    float valorInputVolanteAnterior = 0;
};

} // namespace vantor

#pragma once

#include "controls/canvas/AmbientPanel.h"
#include "controls/canvas/TerrainPanel.h"
#include "platform/scene/Object.h"

#include <optional>
#include <string>
#include <vector>

namespace vantor {

class ctrlGenericoSetasDirecionais;
class UiGroup;
class Dropdown;
class Image;
class ModularInputQen;
class MouseOrbitCamera;
class QENControlesBus;
class QENCtrlPortasPeds;
class Renderer;
class rootEntrypoints;
class rootListaDeLinhas;
class Slider;
class Label;
class Toggle;

/// The control schemes.
enum class tdsControles {
    tilt1,
    tilt2,
    volanteNaTela,
    setasNaTela,
    teclado,
    tecladoNumerico,
    mouse,
    mouseETeclado,
    volanteLogitech,
    volanteThrustmaster,
    volanteGenerico,
};

/// What a control choice passes and the settings store. It is the scheme's number, but for mouse and keypad, which are
/// crossed.
namespace ControlId {
inline constexpr int kTilt = 0;
inline constexpr int kScreenWheel = 2;
inline constexpr int kScreenArrows = 3;
inline constexpr int kKeyboard = 4;
inline constexpr int kMouse = 5;
inline constexpr int kKeypad = 6;
inline constexpr int kMouseAndKeyboard = 7;
inline constexpr int kLogitechWheel = 8;
inline constexpr int kThrustmasterWheel = 9;
inline constexpr int kGenericWheel = 10;
} // namespace ControlId

/// The control canvas of a driving scene: it turns the player's hands into the shared input values and carries every
/// in-game button. Any link may be empty; an operation that needs an empty link does nothing.
/// Its operations are split by topic over the files of controls/canvas/.
class QenMobileControls : public Component, public TerrainPanel, public AmbientPanel {
public:
    using tdsControles = vantor::tdsControles;

    static constexpr int kAutomaticSign = -1; ///< The line's own destination sign.
    static constexpr const char* stringRotSol = "rotacaoSol";
    static constexpr const char* stringIntencidadeluminacao = "intensidadeIluminacao";

    static inline Ref<QenMobileControls> instance;
    static inline float inputVolante = 0.0f;     ///< -1 (full left) to 1.
    static inline float inputAcelerador = 0.0f;  ///< 0 to 1.
    static inline float inputFreio = 0.0f;       ///< 0 to 1; a wheel's brake multiplier may take it higher.
    static inline float inputEmbreagem = 0.0f;   ///< 0 to 1.
    static inline float inputVolanteTemp = 0.0f; ///< Where the on-screen arrows point: -1, 0 or 1.
    static inline tdsControles tipoControleEscolhido = tdsControles::tilt1;
    static inline int tipoControleIdSalvo = ControlId::kScreenWheel;
    static inline bool taPausado = false;
    static inline float volumeConfigurado = 1.0f;
    static inline bool mostrarIndicadorLoading = true;

    // The player's bus, wired by its loader.
    Ref<Object> busaoJogador;
    Ref<QENControlesBus> scriptControlesBus;
    Ref<QENCtrlPortasPeds> scriptPortas;
    Ref<MouseOrbitCamera> scriptMouseOrbit;
    Ref<ModularInputQen> scriptInputModular; ///< Only with a manual gearbox.
    Ref<Object> objMotoristaJogador;
    std::vector<Ref<Renderer>> objsOcultarCamF1; ///< Hidden in the driver's view.
    bool ehCambioManual = false;

    // Panels.
    std::vector<Ref<Object>> tdsTelasExtras; ///< The pop-up panels, of which one shows at a time.
    Ref<Object> grupoBotoesSavegame, grupoBotoesFuncoesBusao, grupoBotoesExtras, grupoBotoesPosicaoBancoMotorista;
    Ref<Object> grupoBotoesAjusteCor, opcoesTerreno, grupoBotoesPortas;
    Ref<Object> objDropControles, objDropControlesSoMobile;
    Ref<Object> menuCamLivre, joystickCameras;
    Ref<Object> ativarAoPausar, desativarAoPausar;
    Ref<Object> telaAguarde, objVersaoDeTeste, canvasCeuDinamicoObj;

    // The schemes' on-screen controls and options.
    Ref<Object> objVolante, objCtrlSetaEsq, objCtrlSetaDir;
    Ref<Object> objAcelerador, objFreio, objAceleradorDinamico, objFreioDinamico;
    Ref<Object> objOpcoesTilt, objOpcoesVolante, objOpcoesSetas, objOpcoesTeclado;
    Ref<Slider> sliderAcelerador, sliderFreio;
    Ref<Slider> sldMaxTiltDeviceAngle, sldDeadZone, sldLerpSpeed, sldMaxTargetAngle;
    Ref<Slider> sliderAngulo, veloVolta;
    Ref<Slider> sensibilidadeSetas, sensibilidadeTeclado, sensibilidadeTecladoCenter;
    Ref<Toggle> toggleDesativarSensibilidadeSetas, toggleDesativarSensibilidadeTeclado;

    // Bus and camera buttons.
    Ref<Object> botaoLigaMotor, botaoDesligaMotor;
    Ref<Object> botaoMarchaD, botaoMarchaN, botaoMarchaR;
    Ref<Object> btManualR, btManualN, btManual1, btManual2, btManual3, btManual4, btManual5, btManual6;
    Ref<Object> btManualRAtivo, btManualNAtivo, btManual1Ativo, btManual2Ativo;
    Ref<Object> btManual3Ativo, btManual4Ativo, btManual5Ativo, btManual6Ativo;
    Ref<Object> btPortaDir1, btPortaDir2, btPortaDir3, btPortaEsq1, btPortaEsq2, btPortaEsq3;
    Ref<ctrlGenericoSetasDirecionais> botaoCamLeft, botaoCamDir;
    Ref<Object> objSliderZoom;
    Ref<Slider> sliderFovExterno;

    // Displays and surroundings.
    Ref<Object> objTextoFPS, objMapaGPS;
    Ref<Image> indicadorLoading;
    std::vector<Ref<UiGroup>> botoesDaUI; ///< What the interface cycle fades.
    Ref<Slider> sliderVolume;
    Ref<Object> objSol;
    Ref<Slider> objSliderRotSol, objSliderIluminacao;
    Ref<Dropdown> dropEntrypoints;
    Ref<Label> textoEntrypoint;
    Ref<Toggle> tgPodeMoverOBusao;

    bool ehEng = true;
    int mostrarInterface = 0; ///< 0 full, 1 faded, 2 hidden.
    bool ehPraMostrarAjusteControles = false;
    int idLetreiroAtual = kAutomaticSign;

    // Settings, pause and volume.
    void SalvaControles();
    void MostraTelaEspera(bool visible);
    void DesativaMsgDeTeste();
    void AtualizaVolume();
    void sliderVolumeAlterou();
    void AtivaPausa(bool pause);
    void ClicouPausaDespausa();
    void TimeScaleRapido(float factor);

    // Panels and displays.
    void TiraPaineisDaTela(const Ref<Object>& keep);
    void TiraTodosPaineisDaTela();
    void ClicouSaveGame();
    void CliqueBotaoFuncoesDoBusao();
    void CliqueBotaoAjusteBancoMotorista();
    void CliqueBotaoExtras();
    void CliqueBotaoPortas();
    void TerrOpcoesMostrar();
    void AjusteCorMostrar();
    void AjusteCorOK();
    void AjusteCorCancela();
    void AtivaDesativaDropdownControles();
    void AtivaDesativaUI();
    bool interfaceIsHidden() const;
    void MostraOcultaControlesCeuDinamico();
    void ClicouBotaoMostrarEsconderFPS();
    void ClicouBotaoMostrarEsconderFPSNovo();
    void ClicouBotaoMostrarEsconderGPS();

    // Control schemes.
    static bool usesTouchScheme();
    static bool usesWheelScheme();
    void EscolhaControlesAlterou(int id);
    void AlteraControleAgora();
    void AjeitaSteeringHelp(bool more);
    void SliderAceleraTocou() { podeResetarAceleradorDinamico = false; }
    void SliderAceleraSoltou() { podeResetarAceleradorDinamico = true; }
    void SliderFreiaTocou() { podeResetarFreioDinamico = false; }
    void SliderFreiaSoltou() { podeResetarFreioDinamico = true; }
    void PegaMouseQen();
    void PegaMouseQen2(); ///< A gentler response around the centre, which no scheme uses.

    // The bus's equipment.
    void TocaLigaDesligaOnibus();
    void TocaFreioDeMao();
    void TocaMarchaD();
    void TocaMarchaN();
    void TocaMarchaR();
    void TocaFarolBaixo();
    void TocaFarolAlto();
    void TocaPiscaAlerta();
    void ToqueSetaEsquerda();
    void ToqueSetaDireita();
    void ToqueLimpadores();
    void TocaArCondicionado();
    void TocaLuzesInternas();
    void TocaJanelasPassageiros();
    void TocaJanelasMotorista();
    void Abrebag();
    void TocaParasol();
    void TocaPortaDir1();
    void TocaPortaDir2();
    void TocaPortaDir3();
    void TocaPortaDir4();
    void TocaPortaEsq1();
    void TocaPortaEsq2();
    void TocaPortaEsq3();
    void TocaPortaEsq4();
    void TocaMarchaManual1();
    void TocaMarchaManual2();
    void TocaMarchaManual3();
    void TocaMarchaManual4();
    void TocaMarchaManual5();
    void TocaMarchaManual6();
    void TocaMarchaManualN();
    void TocaMarchaManualR();
    void TrocaLetreiro(int step);
    void TrocaLetreiroAcima() { TrocaLetreiro(1); }
    void TrocaLetreiroAbaixo() { TrocaLetreiro(-1); }
    void AtualizaCambios();
    void MostraEscondeBotoesDasPortas();
    void DesativaBotoesLigaDesligaMotor();

    // The driver's seat; a direction is -1 or 1.
    void BtAjusteBancoGiroHorizontal(int sentido);
    void BtAjusteBancoGiroVertical(int sentido);
    void BtAjusteBancoVaiProsLados(int sentido);
    void BtAjusteBancoFrenteTras(int sentido);
    void BtAjusteBancoCimaBaixo(int sentido);
    void BtAjusteBancoFOV(int sentido);
    void BtAjusteBancoSalvaPosicao();
    void BtAjusteBancoRecarregaUltimoSave();
    void BtAjusteBancoReset();
    void BtAjusteBancoTestaPosicao() { BtAjusteBancoFechaTela(); }
    void BtAjusteBancoFechaTela();

    // Cameras.
    void SetCameraMotorista();
    void TrocaCameras();
    void ResetCameraInternaAgora();
    void ResetaVarCameraCentralizada();
    void ClicouSeta(int direction); ///< As on a keypad: 2 down, 4 left, 6 right, 8 up.
    void GiraCameraEsquerda();
    void GiraCameraDireita();
    void ClicouCiclarCamerasBotoes();
    void ClicouFreeCameraLivre();
    void ClicouSetarPosInternaComoACamLivre();
    void ClicouAlternaParentDaCamLivre();
    void ClicouReposicionaOBusNoMeioDaTela();
    void LiberaMoverCameraSim();
    void LiberaMoverCameraNao();
    void SetFovInterno();
    void SetFovExterno();
    void SliderFOVExternoAlterou();
    void MostraPartesExternas(bool visible);
    void MostraMotorista(bool visible);

    // Actions on the game as a whole.
    void MostrarRelatorioFinalDaViagem();
    void ClicouSalvarSaveGameNum(int id);
    void BotaoCarregarSaves();
    void BotaoHome();
    void BotaoSair();
    void RecarregaMapaAgora();
    void ClicouRecarregarSkin();
    void ClicouLimparColisoes();
    void ClicouForcarDesembarque();
    void ClicouTrocarCeu();
    void MexeuSliderSol();
    void MexeuSliderIluminacao();
    void AplicaRotacaoSol(float pitch);
    void AplicaIntensidadeIluminacao(float intensity);

    // Changing line.
    void LocalizaEntrypoints();
    void AtualizaListaDeLinhasNoCombo();
    void AlterouDropEntrypoints();
    void ConfiguraNovaLinha(const std::string& name);
    Ref<Object> AtivaSoEsseEntrypoint(const std::string& name);
    void DestroiTodosOsPassageirosDoBusaoAtual();

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

    void loadOptions();
    void setUpSun();
    void flipPanel(const Ref<Object>& panel);
    void updateLoadingIndicator();
    void updateFreeCameraMenu();

    void springBackPedals();
    void readDriver();
    void runShortcut();
    void readScheme();
    void readLookKeys();
    void readKeyboard();
    void readKeypad();
    void readGenericWheel();
    void measurePointer();
    void AplicaControleVolanteTilt();
    void AplicaControleVolanteVolante();
    void AplicaControleVolanteSetas();
    void AplicaAceleradorFreioMobile();
    void AtualizaBotoesCambioManual();
    void showManualGears(bool visible, std::optional<int> engaged);

    void changeLineOnFixedMap(const std::string& name);
    Routine MoveOBusaoNoMapaContinuo(std::string lugarPraColocar, std::string cenaNovaTile);
    Routine carryBusTo(std::string startPoint, std::string tileName);
    /// The scenery there may have gone to sleep; it is made again on a worker, behind the wait screen if it takes
    /// more than a frame.
    Routine awaitSceneryAround(Vec3 place, bool waitScreenIsUp);
    bool movesBusToNewLine() const;
    void adoptLine(const std::string& name);
    bool showSign(int id);
    void liftBus();
    void setBusDown();
    void enableDrivingScripts(bool enable);

    Ref<Component> componenteColorCorrectionCurves, componenteBlur;
    Ref<rootEntrypoints> scriptEntrypoints;
    Ref<rootListaDeLinhas> scriptListsaDeLinhas;
    Color corIndicadorLoading;
    bool timeScaleTaRapido = true; ///< Set while the next press speeds the game up.
    bool usarLampadaSol = true;
    bool jaPediuPraCarregar = false;
    bool relocating_ = false;
    bool usarAceleradorProgressivo = false;
    bool usarFreioProgressivo = false;
    bool podeResetarAceleradorDinamico = false;
    bool podeResetarFreioDinamico = false;
    float m_steerValue = 0.0f;
    float porcentagemX = 0.0f; ///< The pointer, from -1 at the left or bottom edge to 1.
    float porcentagemY = 0.0f;
    float sentidoGira = 0.0f;
    float sentidoAvanca = 0.0f;
};

} // namespace vantor

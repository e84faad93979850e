/*
 * Sets up the 3D view of a scene and keeps it going: camera, render scale, effects, traffic,
 * outside temperature and repeated chores. onCreate prepares the camera before the effects and the
 * dynamic resolution, because they work on what setUpCamera finds. onStart then starts the timers,
 * onFrame gathers the keys held and the sound state, and onDestroy puts back the render scale,
 * which would otherwise outlast this object.
 */
#include "core/QENCONTROL.h"

#include "controls/QenCanvasPC.h"
#include "controls/QenInputConstants.h"
#include "controls/QenMobileControls.h"
#include "controls/displays/FPSDisplayNovo.h"
#include "core/MapCompanions.h"
#include "core/QenPrefs.h"
#include "platform/engine/Host.h"
#include "platform/files/Files.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Effects.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/scene/Find.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Time.h"
#include "world/tiles/GerenciaTiles.h"

namespace vantor {
namespace {

/// What the setting "resolucao" divides the size of the 3D view by.
constexpr float kResolutionDivisors[] = {1, 1.3f, 2, 4};
constexpr float kDefaultNearClip = 0.3f;
/// Much further out, the chase view loses the road in front of the bus and the cab view loses the cab.
constexpr Span kNearClip{0.01, 5, "m"};
/// How far the dynamic view distance may go beyond a setting that lies outside its usual range.
constexpr float kViewDistanceMargin = 10;

void applyResolution() {
    // Zero means not measured yet, so the size is taken once and later calls keep it.
    if (QENCONTROL::resolucaoInicialW == 0) {
        QENCONTROL::resolucaoInicialW = int(Graphics::screenSize().x);
        QENCONTROL::resolucaoInicialH = int(Graphics::screenSize().y);
    }
    const int choice = QenPrefs::GetInt("resolucao", 0);
    if (choice < 0 || choice >= std::ssize(kResolutionDivisors)) return;
    // Choice 1 gives 1 / 1.3, about 0.77 of the size. With the dynamic resolution on, only choice
    // 0 sets the scale, to 1; the others change nothing here.
    if (choice == 0 || !QENCONTROL::usarResolucaoDinamica) Graphics::setRenderScale(1 / kResolutionDivisors[choice]);
}

float drawOutsideTemperature() {
    if (QENCONTROL::TahChovendo) return float(Random::range(18, 22));
    return float(QENCONTROL::EhNoite ? Random::range(18, 25) : Random::range(21, 31));
}

bool sceneryIsLoading() {
    return GerenciaTiles::contadorCenasCarregando != 0 || QENCONTROL::contadorCenasCarregandoNaoTiled != 0;
}

void RodaLimpeza2() {
    // Cleaning waits for a later round while scenery is still loading.
    if (!sceneryIsLoading()) Resources::releaseUnused();
}

} // namespace

// A tiled map is known by the tile manager in its scene, not by a setting.
bool QENCONTROL::EhMapaContinuo() { return bool(findComponent<GerenciaTiles>()); }

void QENCONTROL::onCreate() {
    instance = this;
    transformCamera = object();
    loadSwitches();
    usarCorAmbienteBaseadaNoCeu = QenPrefs::GetInt("graficosMaisSimples", 1) == 0;
    setUpCamera();
    if (!EhMapaContinuo()) {
        AtualizaLuzesDaRua();
        QenMobileControls::AplicaOpTerrenosAtuais();
    }
    applyResolution();
    loadMapCompanions(QenPrefs::GetString("mapa", "Valverde"));
    AplicaEfeitosCamera();
    if (usarResolucaoDinamica) AtivaResolucaoDinamica();
}

void QENCONTROL::setUpCamera() {
    cameraAtual = object().get<Camera>();
    cameraAtual->nearClip = QenPrefs::GetFloat("camera_near_clip_plane", kDefaultNearClip, kNearClip);
    cameraAtual->farClip = distanciaVisivel;
    // Keeps the set distance between the two limits. With a setting of 300 and a lower limit of
    // 400, the lower one becomes 290; a setting of 1500 over an upper limit of 1000 makes that
    // 1510.
    if (distanciaVisivel <= distanciaDinamicaMinDist) distanciaDinamicaMinDist = distanciaVisivel - kViewDistanceMargin;
    if (distanciaVisivel >= distanciaDinamicaMaxDist) distanciaDinamicaMaxDist = distanciaVisivel + kViewDistanceMargin;
    scriptPosProcessamento = object().get<PostProcessing>();
}

void QENCONTROL::AplicaEfeitosCamera() {
    if (!scriptPosProcessamento) return;
    scriptPosProcessamento->antialiasing = QenPrefs::isOn("usarAntialiasing", false);
    // Any other value of usarEfeitos leaves the component switched as it is.
    if (usarEfeitos == tiposEfeios::PosProcessamento) scriptPosProcessamento->setEnabled(true);
    if (usarEfeitos == tiposEfeios::Nenhum) scriptPosProcessamento->setEnabled(false);
}

void QENCONTROL::AtivaResolucaoDinamica() {
    cameraAtual->allowMsaa = false;
    DynamicResolution& resolution = object().add<DynamicResolution>();
    resolution.adaptive = true;
    resolution.targetFps = 25;
    resolution.minScale = 0.5f;
}

void QENCONTROL::onStart() {
    if (lampadaSol) corLampadaSol = lampadaSol->color;
    pastaScreenshots = Files::dataFolder() + "/screenshots";
    Files::createFolders(pastaScreenshots);
    DiaOuNoite();
    Host::setKeepAwake(true);
    temperaturaExterna = drawOutsideTemperature();
    startTimers();
}

void QENCONTROL::startTimers() {
    repeatTimer("RodaLimpeza2", 59, 29, RodaLimpeza2);
    if (animarRelogiosDeRua) repeatTimer("AtualizaRelogiosDeRua", 1, 3, [this] { AtualizaRelogiosDeRua(); });
    repeatTimer("DistanciaVisivelDinamica", 1, 1, [this] { DistanciaVisivelDinamica(); });
}

void QENCONTROL::onFrame() {
    apertandoShift = Input::shiftHeld();
    apertandoCtrl = Input::ctrlHeld();
    apertandoAlt = Input::altHeld();
    // Set before the screenshot test, so that a key typed into the console takes no picture in the
    // same frame.
    allowGameInput = !QenCanvasPC::consoleAtivo;
    if (allowGameInput && Input::released(QenInputConstants::strScreenshot)) CapturaScreenshot();
    audioTrafegoAlto = !ehCameraInterna || janelaMotoristaJogadorAberta;
}

void QENCONTROL::onDestroy() {
    instance = nullptr;
    Graphics::setRenderScale(1);
}

void QENCONTROL::DistanciaVisivelDinamica() {
    if (!usarDistanciaDinamica || !cameraAtual) return;
    const bool slow = FPSDisplayNovo::fps < distanciaDinamicaMinFPS;
    const float target = slow ? distanciaDinamicaMinDist : distanciaDinamicaMaxDist;
    // Moves part of the way at each call: with a frame time of 0.04, a distance of 500 and a
    // target of 1000 give 520. The view so changes gradually, not in a jump.
    cameraAtual->farClip = lerp(cameraAtual->farClip, target, Time::delta());
}

void QENCONTROL::CapturaScreenshot() {
    Graphics::captureToFile(pastaScreenshots + "/" + Time::localTime().stamp() + ".png");
}

} // namespace vantor

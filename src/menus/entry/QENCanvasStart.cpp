/*
 * Runs the entry menu: it applies a preset on the first start, shows the stored choices and sends
 * the player into a trip, an option scene or a web page. Settings travel through QenPrefs:
 * onCreate fills the toggles from it, and onDestroy writes them back. The ways into a trip go
 * through depart, which stores the option group as closed and turns an exception into the error
 * screen. Plain scene changes skip depart, so an open group is open again on the way back. The
 * first-run set-up must come before CarregaConfig, which reads the tipoAmbiente that the preset
 * writes.
 */
#include "menus/entry/QENCanvasStart.h"

#include "core/QENCONTROL.h"
#include "core/QenPrefs.h"
#include "core/VantorConstantes.h"
#include "core/qenRootPreload.h"
#include "menus/MenuScene.h"
#include "menus/SettingLinks.h"
#include "menus/entry/QENCanvasEntrada_Translate.h"
#include "menus/translation/SceneTranslation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Host.h"
#include "platform/files/Files.h"
#include "platform/files/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/ui/MessageBox.h"

namespace vantor {
namespace {

constexpr const char* kGroupOpen = "mostrarBotoesOpcoesEntrada";
// Stands for a missing entrypoint: onStart passes it as the default and compares the answer with
// it.
constexpr const char* kNoLine = "zzz";
constexpr int kLowFrameRate = 30;
constexpr float kFinePhysicsStep = 0.02f;
// At 30 frames a second a frame lasts about 0.0333 s, so this step is just longer than one frame.
constexpr float kCoarsePhysicsStep = 0.0334f;

} // namespace

void QENCanvasStart::onCreate() {
    instance = this;
    ++qtdeRuns;
    Host::setKeepAwake(false);
    setUpFirstRun();
    ehEng = SceneTranslation::wantsEnglish();
    CarregaConfig();
    for (const Ref<Object>& button : {btBaixo, btMedio, btAlto, btUltra}) setActive(button, false);
    setActive(btIniciarJogoGrande, !liberarMods);
    setActive(btIniciarJogoPequeno, liberarMods);
    setActive(btJogarComMods, liberarMods);
    if (QenPrefs::isOn(kGroupOpen, false)) {
        // MostraEscondeBotoes flips the flag, so it has to be false here for the group to come up
        // open.
        mostrarBotoesOpcoesEntrada = false;
        MostraEscondeBotoes();
    }
    CarregaPreload();
}

void QENCanvasStart::onStart() {
    if (QenPrefs::GetString("entrypoint", kNoLine) == kNoLine || QenPrefs::isOn("loadSaveGame", false))
        btContinuarJogoBotao->interactable = false;
    tgSystemInfo->setOn(QENCONTROL::mostrarSystemInfo);
    if (qtdeRuns >= 2) QenPrefs::SaveNow();
}

void QENCanvasStart::onDestroy() {
    SalvaConfig();
    instance = nullptr;
}

void QENCanvasStart::setUpFirstRun() {
    const std::string marker = Files::dataFolder() + "/firstrun.check";
    // The marker is written before the preset is applied. If that fails the preset is skipped,
    // since otherwise each start would put it over the player's own settings.
    if (Files::isFile(marker) || !Files::write(marker, "")) return;
    ConfiguraPelaPrimeiraVez();
    // With the marker on disk there is no second chance to apply the preset.
    QenPrefs::SaveNow();
}

void QENCanvasStart::ConfiguraPelaPrimeiraVez() {
    Log::error("Configurando pela primeira vez");
    OpcoesMotoG1();
}

void QENCanvasStart::CarregaConfig() {
    if (!jogarANoite || !jogarTempoLocal || !jogarComChuva) return;
    const bool night = QenPrefs::isOn("jogarANoite", false);
    jogarANoite->setOn(night);
    // Night wins when both are stored as on, because the two toggles exclude each other.
    jogarTempoLocal->setOn(!night && QenPrefs::isOn("jogarTempoLocal", false));
    jogarComChuva->setOn(QenPrefs::isOn("tahChovendo", false));
    if (QenPrefs::GetInt("tipoAmbiente", 0) == 0) switchOffAndHide(*jogarTempoLocal);
}

void QENCanvasStart::SalvaConfig() {
    if (jogarANoite && jogarTempoLocal && jogarComChuva) {
        ToggleTempoAlterouNoite();
        QenPrefs::SetInt("jogarANoite", jogarANoite->isOn());
        QenPrefs::SetInt("jogarTempoLocal", jogarTempoLocal->isOn());
        QenPrefs::SetInt("tahChovendo", jogarComChuva->isOn());
    }
    // This part runs even without the toggles. A cap of 30 or less takes the coarse physics step,
    // while 90 takes the fine one.
    const int frameCap = QenPrefs::GetInt("maxFPS", kLowFrameRate);
    Time::setFrameCap(frameCap);
    Time::setPhysicsStep(frameCap > kLowFrameRate ? kFinePhysicsStep : kCoarsePhysicsStep);
    QenPrefs::Save();
}

void QENCanvasStart::SalvaEstadoBotoesEntrada() { QenPrefs::SetInt(kGroupOpen, 0); }

// Stores the group as closed before the departure runs, so the menu comes back without it after a
// trip. The departure runs at once, inside the try.
void QENCanvasStart::depart(const std::function<void()>& departure) {
    try {
        SalvaEstadoBotoesEntrada();
        departure();
    } catch (const std::exception& failure) {
        Log::error("{}", failure.what());
        AtivaBSODOBB();
    }
}

void QENCanvasStart::IniciarJogo() {
    depart([this] {
        SalvaConfig();
        const bool notices = QenPrefs::isOn("mostrarAvisoDeCompatibilidade", true);
        Scenes::load(notices ? MenuScene::kCompatibilityNotice : MenuScene::kBus);
    });
}

void QENCanvasStart::botaoIniciarJogoMods() {
    depart([this] {
        SalvaConfig();
        Scenes::load(MenuScene::kModBus);
    });
}

void QENCanvasStart::IniciarJogoSalvo() {
    depart([this] {
        // Clears the flag that CarregaSavegame sets, so this trip is not taken for the start of a
        // savegame.
        QenPrefs::SetInt("loadSaveGame", 0);
        SalvaConfig();
        VantorConstantes::CarregaMapaAgora();
    });
}

void QENCanvasStart::CarregarSaveGamme() {
    depart([] { Scenes::load(MenuScene::kSavegames); });
}

void QENCanvasStart::botaoMods() { Scenes::load(MenuScene::kMods); }
void QENCanvasStart::clicouOpcoesGraficos() { Scenes::load(MenuScene::kGraphics); }
void QENCanvasStart::clicouOpcoesJogo() { Scenes::load(MenuScene::kSimulation); }
void QENCanvasStart::clicouOpcoesSom() { Scenes::load(MenuScene::kSound); }
void QENCanvasStart::botaoExtras() { Scenes::load(MenuScene::kExtras); }
void QENCanvasStart::botaoExtras2() { Scenes::load(MenuScene::kExtras2); }
void QENCanvasStart::clicouSobre() { Scenes::load(MenuScene::kCredits); }
void QENCanvasStart::FechaJogo() { Engine::requestQuit(); }
void QENCanvasStart::clicouFace() { Host::openLink(VantorConstantes::socialLink()); }
void QENCanvasStart::clicouYouTube() { Host::openLink(VantorConstantes::videoLink()); }
void QENCanvasStart::clicouDownloadPC() { Host::openLink(VantorConstantes::helpLink()); }
void QENCanvasStart::botaoAjudaTeclado() { Host::openLink(VantorConstantes::keyboardLink()); }

void QENCanvasStart::MostraEscondeBotoes() {
    mostrarBotoesOpcoesEntrada = !mostrarBotoesOpcoesEntrada;
    setActive(grupoBotoesUIEntrada, mostrarBotoesOpcoesEntrada);
    QenPrefs::SetInt(kGroupOpen, mostrarBotoesOpcoesEntrada);
    imgFundoEntrada->color = mostrarBotoesOpcoesEntrada ? corImgFundoMenuAberto : corImgFundoNormal;
}

void QENCanvasStart::openOptions() {
    if (!mostrarBotoesOpcoesEntrada) MostraEscondeBotoes();
}

// Switching night off leaves local time alone, so both may be off but not both on. SalvaConfig
// calls this first, which settles a clash in favour of night.
void QENCanvasStart::ToggleTempoAlterouNoite() {
    if (jogarANoite->isOn()) jogarTempoLocal->setOn(false);
}

void QENCanvasStart::ToggleTempoAlterouHorarioLocal() {
    if (jogarTempoLocal->isOn()) jogarANoite->setOn(false);
}

void QENCanvasStart::ToggleMostrarSystemInfo() { QENCONTROL::mostrarSystemInfo = tgSystemInfo->isOn(); }

void QENCanvasStart::ClicouResetaPreferencias() {
    const auto reset = [this] { ResetaPreferencias(); };
    if (ehEng) {
        MessageBox::show("Are you sure that you want to reset all Vantor Bus settings?\n\n"
                         "This includes game specific settings and controls.",
                         {{"Cancel", {}}, {"Confirm, reset settings", reset}});
    } else {
        MessageBox::show("Tem certeza que quer resetar todas as configurações do jogo?\n\n"
                         "Isso inclui as configurações específicas do jogo e os controles.",
                         {{"Cancelar", {}}, {"Confirmar, resetar configurações", reset}});
    }
}

// The marker file stays, so setUpFirstRun would not bring the preset back, and it is applied here
// directly. Keys that the preset leaves out are read with their callers' defaults until they are
// stored again.
void QENCanvasStart::ResetaPreferencias() {
    Log::error("Configuracoes resetadas pelo usuario");
    QenPrefs::DeleteAll();
    ConfiguraPelaPrimeiraVez();
    // The closing menu stores its toggles once more.
    CarregaConfig();
    MenuScene::goHome();
}

void QENCanvasStart::ChamaEGravaTraducao(const std::string& linguagemNova) {
    QENCanvasEntrada_Translate::linguagemDoJogo = linguagemNova;
    QenPrefs::SetString("idioma", linguagemNova);
    MenuScene::goHome();
}

void QENCanvasStart::CarregaPreload() {
    // The preload scene is added beside the menu, and only while no instance of it exists, so
    // later visits do not stack copies.
    if (!qenRootPreload::instancia) Scenes::loadAdditive(qenRootPreload::kSceneName);
}

void QENCanvasStart::AtivaBSODOBB() { setActive(telaAzul, true); }

} // namespace vantor

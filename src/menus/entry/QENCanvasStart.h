#pragma once

#include "platform/scene/Object.h"
#include "platform/ui/Widgets.h"

#include <cstdint>

namespace vantor {

/// The entry menu: the first-run set-up, the ways into a trip, the quality presets and the language.
class QENCanvasStart : public Component {
public:
    static inline Ref<QENCanvasStart> instance;
    static inline std::int64_t qtdeRuns = 0; ///< Visits since the game started.

    bool liberarMods = true;
    bool ehEng = true;
    bool mostrarBotoesOpcoesEntrada = false;
    Ref<Object> grupoBotoesUIEntrada;
    Ref<Image> imgFundoEntrada;
    Color corImgFundoNormal, corImgFundoMenuAberto;
    Ref<Toggle> tgSystemInfo, jogarANoite, jogarTempoLocal, jogarComChuva;
    Ref<Object> btOpcoesUltraLeves, btMotoG1Leve, btMotoG1;
    Ref<Object> btBaixo, btMedio, btAlto, btUltra; ///< Hidden at creation.
    Ref<Object> btContinuarJogo;
    Ref<Button> btContinuarJogoBotao;
    Ref<Object> btIniciarJogoGrande, btIniciarJogoPequeno, btJogarComMods;
    Ref<Object> telaAzul;

    // The ways into a trip
    void IniciarJogo();
    void botaoIniciarJogoMods();
    void IniciarJogoSalvo();
    void CarregarSaveGamme();

    // Other scenes and pages
    void botaoMods();
    void clicouOpcoesGraficos();
    void clicouOpcoesJogo();
    void clicouOpcoesSom();
    void botaoExtras();
    void botaoExtras2();
    void clicouSobre();
    void FechaJogo();
    void clicouFace();
    void clicouYouTube();
    void clicouDownloadPC();
    void botaoAjudaTeclado();

    void MostraEscondeBotoes();
    /// The menu button: it brings the option group up, also when the menu came back with it open.
    void openOptions();
    void ToggleTempoAlterouNoite();
    void ToggleTempoAlterouHorarioLocal();
    void ToggleMostrarSystemInfo();
    void ClicouResetaPreferencias();
    void TraduzPortugues() { ChamaEGravaTraducao("pt-BR"); }
    void TraduzIngles() { ChamaEGravaTraducao("en-US"); }
    void TraduzEspanhol() { ChamaEGravaTraducao("es-ES"); }
    void ChamaEGravaTraducao(const std::string& linguagemNova);
    void CarregaPreload();
    void AtivaBSODOBB();

    // Presets (QENCanvasStartPresets.cpp)
    void OpcoesBaixas();
    void OpcoesMedias();
    void OpcoesAltas();
    void OpcoesUltra();
    void OpcoesUltraGPUsTops();
    void OpcoesMotoG1();
    void OpcoesMotoG1Leve();
    void Boa();
    void OpcoesUltraLeves();
    void SetTerrenoOpcoesMuitoBaixas();
    void SetTerrenoOpcoesBaixas();
    void SetTerrenoOpcoesAltas();
    void SetTerrenoOpcoesUltras();
    /// Whether the stored settings are those that the preset behind this button writes.
    static bool isCurrentPreset(void (QENCanvasStart::*button)());

private:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    void setUpFirstRun();
    void ConfiguraPelaPrimeiraVez();
    void ResetaPreferencias();
    void CarregaConfig();
    void SalvaConfig();
    void SalvaEstadoBotoesEntrada();
    /// Shows the error screen if `departure` fails.
    void depart(const std::function<void()>& departure);
    void offerHighEndExtras();
};

} // namespace vantor

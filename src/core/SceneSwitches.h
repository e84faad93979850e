#pragma once

#include <string>
#include <string_view>

namespace vantor {

/// The class-wide half of QENCONTROL. The values last for the whole run, and each driving scene reloads those that
/// come from the settings. Most components read them once, when they are created.
struct SceneSwitches {
    enum class TipoDataHoraClima { SimplesStaticSkybox, CeuDinamicoComLuzReal, CeuDinamicoSemLuzReal };
    enum class tiposEfeios { Nenhum, PosProcessamento };
    enum class TiposAICarros { Low, Mid, High, Custom };
    using TiposAIBuses = TiposAICarros;

    // Edition
    static inline bool ehRodoviario = true; ///< The road edition; otherwise the urban one.
    static inline bool usarOnibusDev = false;

    // Input, refreshed every frame
    static inline bool allowGameInput = true; ///< False while the console is open.
    static inline bool apertandoShift = false;
    static inline bool apertandoCtrl = false;
    static inline bool apertandoAlt = false;

    // Camera and view
    static inline bool ehCameraInterna = false;
    static inline float defaultFOVinterior = 60;
    static inline float defaultFOVexterior = 52;
    static inline float tempFOVinterior = 60;
    static inline float tempFOVexterior = 52;
    static inline bool girarCamComOVolante = false;
    static inline float distanciaVisivel = 150;
    static inline bool usarDistanciaDinamica = true;
    static inline int resolucaoInicialW = 0;
    static inline int resolucaoInicialH = 0;

    // Environment
    static inline TipoDataHoraClima tipoAmbiente = TipoDataHoraClima::SimplesStaticSkybox;
    static inline bool EhNoite = false;
    static inline bool userQuerChuva = false;
    static inline bool TahChovendo = false;
    static inline int TipoChuva = 1;
    static inline bool TahNevando = false;
    static inline bool usarChuvaPesada = false;
    static inline float temperaturaExterna = 25; ///< Celsius.
    static inline int indexCeu = 0;
    static inline int indexCeuNoite = 0;
    static inline int indexCeuChuva = 0;
    static constexpr int maxIndexCeu = 17;
    static constexpr int maxIndexCeuNoite = 2;
    static constexpr int maxIndexCeuChuva = 4;

    // Lights and shadows
    static inline bool usarSombras = false;
    static inline bool usarSombrasDeNoite = false;
    static inline bool otimizarLuzesDistantes = true;
    static inline float distLuzRealPraAtivar = 300;
    static inline float distLuzRealPraAtivarSobras = 150;
    static inline float distLuzFakePraAtivar = 700;
    static inline bool usarLuzLeveNoBusao = true;
    static constexpr std::string_view strLigaDesligaLuz = "LigaDesligaLuz";
    static constexpr std::string_view strNightlights = "Nightlights";               ///< Tags lamps that only glow.
    static constexpr std::string_view strNightlightsRealLights = "RealNightlights"; ///< Tags lamps with a light.
    static constexpr std::string_view kStreetClockTag = "RelogiosDeRua";

    // Rendering and quality
    static inline tiposEfeios usarEfeitos = tiposEfeios::Nenhum;
    static inline bool usarReflexos = false;
    static inline bool usarReflexosSSR = false;
    static inline bool usarResolucaoDinamica = false;
    static inline bool usarParticulasJogador = true;
    static inline bool usarParticulasCenario = true;
    static inline bool usarArvores3D = false;
    static inline bool espelhosMaisQualidade = false;
    static inline bool otimizarEspelhos = true;
    static inline bool gpusIntelIntegradas = false;

    // Scenery, people and traffic
    static inline bool usarPessoasParadasCenario = true;
    static inline bool usarPessoasNoCenario = true;
    static inline float porcentagemPassageiros = 10; ///< A factor: 1 is 100 %.
    static inline bool usarPontosNaDireitaEmCorredores = false;
    static inline bool soEntrarComLetreiroCerto = false;
    static inline std::string entryPointEscolhido;
    static inline bool temColisao = false;
    static inline bool usarSomAmbiente = true;
    static inline bool usarSomCarros = true;
    static inline bool janelaMotoristaJogadorAberta = false;
    static inline bool audioTrafegoAlto = false; ///< Outside the cab, or inside with the driver's window open.
    static inline bool usarSkinsDoMapa = false;
    static inline bool usarModsDeSkinsNoTrafego = false;
    static inline TiposAICarros configAICarros = TiposAICarros::Low;
    static inline TiposAIBuses configAIBuses = TiposAIBuses::Low;

    // The player's bus
    static inline bool usarBusLite = false;
    static inline bool usarBusManual = false;
    static inline bool usarNovoAutomatico = false;
    static inline bool usarEmbreagem = false;
    static inline bool usarESC = true;
    static inline bool usarASR = true;
    static inline bool usarTCS = true;
    static inline bool usarABS = true;
    static inline bool usarSteeringHelp = true;
    static inline bool iniciarComBusLigadoEngatado = true;
    static inline bool usarCobrador = false;
    static inline bool usarPlacas = false;
    static inline bool suavizarAceleracao = true;
    static inline float multiplicadorFreioVolante = 1;
    static inline bool multiplicadorFreioVolanteAtivado = false;

    // Displays
    static inline bool mostrarInfo = false;
    static inline bool mostrarSystemInfo = false;
    static inline bool userQuerGPS = true;
    static inline bool esconderControlesMobile = false;

    // Housekeeping and mod files
    static inline int contadorCenasCarregandoNaoTiled = 0; ///< Detail scenes on their way in.
    static inline std::string pastaScreenshots;
    static constexpr std::string_view sSufixoArquivoC1 = ".vantorbus.c1";
    static constexpr std::string_view sSufixoArquivoC2 = ".vantorbus.c2";
    static inline bool gerarModCodificadoC1 = false;
    static inline bool gerarModCodificadoC2 = false;

    static bool TahUsandoEfeitos() { return usarEfeitos != tiposEfeios::Nenhum; }
    static bool TemCeuEstatico() { return tipoAmbiente == TipoDataHoraClima::SimplesStaticSkybox; }
    static bool UsarCeuDinamico() { return !TemCeuEstatico(); }
    static bool TemLuzReal() { return tipoAmbiente == TipoDataHoraClima::CeuDinamicoComLuzReal; }
    static bool apertandoTeclaModificadoraGeral() { return apertandoAlt || apertandoShift || apertandoCtrl; }

    /// Reloads every switch that comes from the settings or from a marker file in the mods folder.
    static void loadSwitches();
};

} // namespace vantor

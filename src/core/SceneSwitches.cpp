/*
 * Fills the static switches of SceneSwitches from the settings store and from marker files in the
 * mods folder. loadSwitches runs three steps: the markers, the stored values, and then the
 * switches that follow from others. The last step reads what the second wrote, so it has to stay
 * after it. Nothing here writes a setting back. The results are static, so they are shared by all
 * scenes and stay as they are until the next load or a direct change.
 */
#include "core/SceneSwitches.h"

#include "core/QenPrefs.h"
#include "core/VantorPaths.h"
#include "platform/files/Files.h"
#include "platform/files/Log.h"
#include "platform/math/Math.h"

namespace vantor {
namespace {

using S = SceneSwitches;

// A stored view distance is held between these two: 20 becomes 50 and 5000 becomes 1000.
constexpr float kShortestView = 50;
constexpr float kLongestView = 1000;

// Ties one static switch to its key in the settings and to the value it takes when the key is
// missing.
struct StoredSwitch {
    bool* value;
    const char* key;
    bool fallback;
};

// The key often differs from the member, as "otimizarF1" does for usarBusLite and "jogarANoite"
// for EhNoite. The keys are what players' files hold, so renaming one loses the stored choice. A
// new plain switch needs only a row here; one that depends on another belongs in
// deriveDependentSwitches.
constexpr StoredSwitch kStoredSwitches[] = {
    {&S::girarCamComOVolante, "girarCameraComVolante", false},
    {&S::usarDistanciaDinamica, "usarDistanciaDinamica", false},
    {&S::EhNoite, "jogarANoite", false},
    {&S::userQuerChuva, "tahChovendo", false},
    {&S::usarSombras, "usarSombras", false},
    {&S::otimizarLuzesDistantes, "otimizarLuzesDistantes", true},
    {&S::usarReflexos, "usarReflexos", false},
    {&S::usarResolucaoDinamica, "usarResolucaoDinamica", false},
    {&S::usarParticulasJogador, "particulasJogador", true},
    {&S::usarArvores3D, "arvores3D", false},
    {&S::espelhosMaisQualidade, "espelhosMaisQualidade", false},
    {&S::usarPessoasParadasCenario, "usarPessoasParadasCenario", true},
    {&S::usarPontosNaDireitaEmCorredores, "usarPontosDireita", false},
    {&S::temColisao, "temColisao", false},
    {&S::usarSomAmbiente, "somAmbiente", true},
    {&S::usarSomCarros, "somCarros", true},
    {&S::usarSkinsDoMapa, "usarSkinsDoMapa", true},
    {&S::usarModsDeSkinsNoTrafego, "usarModsDeSkinsNoTrafego", true},
    {&S::usarBusLite, "otimizarF1", true},
    {&S::usarBusManual, "usarCambioManual", false},
    {&S::usarEmbreagem, "usarEmbreagem", false},
    {&S::usarESC, "usarESC", true},
    {&S::usarASR, "usarASR", true},
    {&S::usarTCS, "usarTCS", true},
    {&S::usarABS, "usarABS", true},
    {&S::usarSteeringHelp, "usarSteeringHelp", true},
    {&S::usarCobrador, "usarCobrador", false},
    {&S::usarPlacas, "usarPlacas", false},
    {&S::suavizarAceleracao, "suavizarAceleracao", true},
    {&S::mostrarInfo, "mostrarFPS", false},
    {&S::userQuerGPS, "usarGPS", true},
};

/// There are no high-detail traffic sets: the middle ones stand in.
S::TiposAICarros trafficDetail(std::string_view key) {
    // A missing key counts as 0. A stored High is turned to Mid only in the value returned; the
    // setting itself stays High.
    const auto detail = S::TiposAICarros(QenPrefs::GetInt(key, 0));
    return detail == S::TiposAICarros::High ? S::TiposAICarros::Mid : detail;
}

void loadStoredValues() {
    for (const StoredSwitch& each : kStoredSwitches) *each.value = QenPrefs::isOn(each.key, each.fallback);
    S::distanciaVisivel = clamp(QenPrefs::GetFloat("distanciaVisivel", 150), kShortestView, kLongestView);
    S::indexCeu = QenPrefs::GetInt("indexCeu", 0);
    S::indexCeuNoite = QenPrefs::GetInt("indexCeuNoite", 0);
    S::indexCeuChuva = QenPrefs::GetInt("indexCeuChuva", 0);
    S::usarEfeitos = S::tiposEfeios(QenPrefs::GetInt("usarEfeitos", 0));
    // Stored as a whole percentage and used as a share: 75 becomes 0.75, and a missing key gives
    // 1.
    S::porcentagemPassageiros = float(QenPrefs::GetInt("porcentagemPassageiros", 100)) * 0.01f;
    S::entryPointEscolhido = QenPrefs::GetString("entrypoint", "");
    S::configAICarros = trafficDetail("configAICarros");
    S::configAIBuses = trafficDetail("configAIBuses");
    // The fallback is the member's present value, so a missing key leaves it as it is.
    S::multiplicadorFreioVolante = QenPrefs::GetFloat("multiplicadorFreioVolante", S::multiplicadorFreioVolante);
}

void deriveDependentSwitches() {
    // Night shadows need both switches; with shadows off, the stored night choice is ignored but
    // not erased.
    S::usarSombrasDeNoite = S::usarSombras && QenPrefs::isOn("usarSombrasDeNoite", false);
    // A road coach has this on whatever the setting says, so `ehRodoviario` must be set before the
    // switches are loaded.
    S::usarNovoAutomatico = S::ehRodoviario || QenPrefs::isOn("usarNovoAutomatico", true);
    S::usarParticulasCenario = S::usarParticulasJogador;
    S::multiplicadorFreioVolanteAtivado = S::multiplicadorFreioVolante >= 1;
    // What the player asked for and whether it rains are separate switches; each load makes them
    // agree again.
    S::TahChovendo = S::userQuerChuva;
    S::usarLuzLeveNoBusao = !S::TemLuzReal();
}

// Only the presence of the file counts; its contents are not read. The name needs its leading
// slash, since it is joined straight to the folder.
bool hasMarker(const char* file) { return Files::isFile(VantorPaths::pastaMods + file); }

void readMarkerFiles() {
    S::gerarModCodificadoC1 = hasMarker("/genc1.txt");
    S::gerarModCodificadoC2 = hasMarker("/gencedoisss");
    S::gpusIntelIntegradas = hasMarker("/intelgpu.txt");
    if (S::gerarModCodificadoC1) Log::info("Gerar MOD TIPO C1: SIM!");
    if (S::gerarModCodificadoC2) Log::info("Gerar MOD TIPO C2: SIM!");
    if (S::gpusIntelIntegradas) Log::error("gpusIntelIntegradas: sim");
}

} // namespace

// Call this before reading the switches for a scene; a second call takes up settings and marker
// files changed since the first.
void SceneSwitches::loadSwitches() {
    readMarkerFiles();
    loadStoredValues();
    deriveDependentSwitches();
}

} // namespace vantor

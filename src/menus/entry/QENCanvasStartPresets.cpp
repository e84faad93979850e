/*
 * Turns the quality buttons into sets of stored settings. Two constant tables hold the numbers,
 * one column per preset, and kPresets ties a button to a terrain column, a quality column and a
 * render level. valuesOf merges the columns into one map, with quality over terrain. apply writes
 * that map to QenPrefs, and isCurrentPreset compares the same map with what is stored, so writing
 * and checking cannot drift apart. The terrain-only methods and the extras for top GPUs bypass
 * kPresets and write a single column over whatever is stored.
 */
#include "core/QenPrefs.h"
#include "menus/entry/QENCanvasStart.h"
#include "platform/render/Graphics.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <map>

namespace vantor {
namespace {

// note skips these cells, so no preset can store a real -1 through the tables.
constexpr float kOld = -1; ///< Leaves the stored value.
// The one key stored as a float. Other values are cut to an int on their way to QenPrefs, where
// 0.2 would become 0.
constexpr std::string_view kOnlyFraction = "terrDetailDens";

// The order must follow the numbers in the table rows, because an enumerator is used directly as
// the index into values. The last one in each enum is the number of columns.
enum QualityColumn { kBaixas, kMedias, kAltas, kUltra, kTopGpus, kG1, kG1Leve, kBoa, kUltraLeves, kQualityColumns };
enum TerrainColumn { kSparsest, kSparse, kDense, kDensest, kTerrainColumns };

// A row with too few numbers still compiles and is filled up with 0, which then counts as a value
// to store, not as kOld.
template <int Columns> struct PresetRow {
    std::string_view key;
    float values[Columns];
};

// clang-format off
constexpr PresetRow<kQualityColumns> kQualityPresets[]{
    //                                Baixas Medias Altas Ultra  Tops    G1 G1Leve  Boa UltraLeves
    {"usarNuvensBonitas",              {   0,    0,    0,    1,    1, kOld, kOld, kOld, kOld}},
    {"configAICarros",                 {   0,    0,    1,    2, kOld,    0,    0,    0,    0}},
    {"configAIBuses",                  {   0,    0,    1,    2, kOld,    0,    0,    0,    0}},
    {"usarVidrosMolhadosUltra",        {   0,    0,    1,    1, kOld,    0,    0, kOld, kOld}},
    {"usarDetalhesExtras1",            {   0,    0,    1,    1, kOld,    1,    1, kOld, kOld}},
    {"usarSkinsDoMapa",                {   0,    1,    1,    1, kOld,    1,    0,    0,    0}},
    {"tipoAmbiente",                   {   0,    0,    0,    1, kOld,    0,    0, kOld, kOld}},
    {"luzesRealistas",                 {   0,    0,    0,    1, kOld, kOld, kOld, kOld, kOld}},
    {"tiposPassageirosAUsar",          {   2,    0,    1,    1, kOld,    2,    2,    1,    2}},
    {"distanciaVisivel",               { 150,  400,  999,  900, 1200,  200,  150,  150,  100}},
    {"maxFPS",                         {  30,   30,   90,   90, kOld,   30,   30, kOld, kOld}},
    {"resolucao",                      {kOld, kOld, kOld, kOld, kOld,    1,    2,    1,    2}},
    {"usarSombras",                    {   0,    0,    1,    1, kOld,    0,    0,    1,    0}},
    {"usarSombrasDeNoite",             {   0,    0,    0,    0,    1,    0,    0, kOld, kOld}},
    {"usarEfeitos",                    {   0,    0,    0,    1, kOld,    1,    1,    1,    0}},
    {"usarAmpBloom",                   {   0,    0,    0,    1, kOld,    0,    0,    0,    0}},
    {"usarAO",                         {   0,    0,    0,    0,    1,    0,    0, kOld, kOld}},
    {"usarAntialiasing",               {   0,    0,    1,    1, kOld,    1,    0,    0,    0}},
    {"usarFog",                        {   0,    0,    1,    1, kOld,    0,    0, kOld, kOld}},
    {"particulasJogador",              {   0,    1,    1,    1, kOld,    1,    0,    1,    0}},
    {"usarReflexos",                   {   0,    0,    1,    1, kOld,    1,    0,    1,    0}},
    {"maxCars",                        {  10,   15,   60,  100, kOld,   10,   10,   10,    5}},
    {"maxPeds",                        {  10,   10,   30,   60, kOld,   10,   10,   10,    5}},
    {"maxBuses",                       {   1,    3,    5,   10, kOld,    2,    2,    2,    1}},
    {"porcentagemPassageiros",         {  15,   25,   30,   30, kOld,   30,   25,   25,   10}},
    {"porcentagemCarrosEstacionados",  {  20,   60,   90,   90, kOld,   50,   25,   25,    5}},
    {"retrovisorEsq",                  {   1,    1,    1,    1, kOld,    1,    0,    1,    0}},
    {"retrovisorDir",                  {   0,    1,    1,    1, kOld,    1,    0,    1,    0}},
    {"retrovisorMeio",                 {   0,    0,    1,    1, kOld,    0,    0,    1,    0}},
    {"otimizarEspelhos",               {   1,    1,    1,    1, kOld,    1,    1,    1,    1}},
    {"otimizarF1",                     {   1,    1,    0,    0, kOld,    1,    1,    1,    1}},
    {"onibusEstacionados",             {   0,    1,    1,    1, kOld,    1,    0,    1,    0}},
    {"agua",                           {   0,    1,    0,    1,    2,    0,    0,    0,    0}},
    {"arvores3D",                      {   0,    0,    0,    1, kOld, kOld, kOld, kOld, kOld}},
    {"usarTrensDoMapa",                {   0,    0,    1,    1, kOld,    1,    0,    0,    0}},
    {"usarDistanciaDinamica",          {   0,    0,    1,    0, kOld,    0,    0,    0,    0}},
    {"otimizarLuzesDistantes",         {   1,    1,    1,    1, kOld,    1,    1,    1,    1}},
    {"espelhosMaisQualidade",          {   0,    0,    0,    1, kOld,    0,    0,    0,    0}},
    {"graficosMaisSimples",            {   0,    0,    0,    0, kOld, kOld, kOld, kOld, kOld}},
    {"terrDetalhes",                   {   0,    0,    1,    1, kOld,    1,    1,    1,    0}},
    {"terrDetalhesPatches",            {   1,    1,    1,    1, kOld,    1,    1,    1,    0}},
    {"terrDetailDist",                 {  80,   80,   80,  250, kOld,  150,  100,  150,    0}},
    {"terrDetailDens",                 {0.2f, 0.2f,    1,    1, kOld,    1, 0.4f,    1,    0}},
};

// Four of these keys also stand in the quality table, which wins in a combined preset unless its
// cell is kOld. The other six, such as terrTreeDist, come from here alone.
constexpr PresetRow<kTerrainColumns> kTerrainPresets[]{
    {"terrDetalhes",                   {   0,    0,    1,    1}},
    {"terrDetalhesPatches",            {   0,    1,    1,    1}},
    {"terrPixelError",                 {  80,   80,    5,    5}},
    {"terrBaseMapDist",                {1000, 1000, 1000, 1000}},
    {"terrDetailDist",                 {   0,   80,   80,   80}},
    {"terrDetailDens",                 {   0, 0.2f,    1,    1}},
    {"terrTreeDist",                   { 250,  250,  400,  500}},
    {"terrBillboardStart",             {  50,   50,  250, 2000}},
    {"terrFadeLenght",                 {   5,    5,    5,  200}},
    {"terrMaxMeshTrees",               {   0,   50,   50,   50}},
};
// clang-format on

constexpr int kNoTerrain = -1;

/// A preset button's settings: a column of the terrain table, if any, then one of the quality table over it.
struct Preset {
    // Serves as the lookup key: presetOf compares it and does not call it.
    void (QENCanvasStart::*button)();
    int terrain;
    int quality;
    int renderLevel;
};

// OpcoesMotoG1 has no terrain column, so keys like terrPixelError and terrTreeDist keep what was
// stored before it. It still writes the four terrain detail keys that its quality column holds.
constexpr Preset kPresets[]{
    {&QENCanvasStart::OpcoesBaixas, kSparse, kBaixas, 2},
    {&QENCanvasStart::OpcoesMedias, kSparse, kMedias, 5},
    {&QENCanvasStart::OpcoesAltas, kDense, kAltas, 5},
    {&QENCanvasStart::OpcoesUltra, kDensest, kUltra, 5},
    {&QENCanvasStart::OpcoesMotoG1, kNoTerrain, kG1, 5},
    {&QENCanvasStart::OpcoesMotoG1Leve, kSparse, kG1Leve, 2},
    {&QENCanvasStart::Boa, kSparse, kBoa, 2},
    {&QENCanvasStart::OpcoesUltraLeves, kSparsest, kUltraLeves, 1},
};

// The button must have a row in kPresets, because the result of the search is dereferenced as it
// is. OpcoesUltraGPUsTops has no row and must not be passed here.
const Preset& presetOf(void (QENCanvasStart::*button)()) {
    return *std::ranges::find(kPresets, button, &Preset::button);
}

// Adds one column to the map. A later call overwrites keys from an earlier one, while a kOld cell
// leaves them as they are, so the order of calls sets the priority.
void note(std::map<std::string_view, float>& values, const auto& table, int column) {
    for (const auto& [key, row] : table)
        if (row[column] != kOld) values[key] = row[column];
}

// Does not ask QenPrefs to save. setUpFirstRun does so with SaveNow, and SalvaConfig as the menu
// closes.
void writeValues(const std::map<std::string_view, float>& values) {
    for (const auto& [key, value] : values) {
        if (key == kOnlyFraction) {
            QenPrefs::SetFloat(key, value);
        } else {
            QenPrefs::SetInt(key, int(value));
        }
    }
}

void writeColumn(const auto& table, int column) {
    std::map<std::string_view, float> values;
    note(values, table, column);
    writeValues(values);
}

/// What the preset leaves in the settings.
std::map<std::string_view, float> valuesOf(const Preset& preset) {
    std::map<std::string_view, float> values;
    // For OpcoesMotoG1Leve the kSparse column gives terrDetailDist 80 and terrDetailDens 0.2, then
    // the quality column turns them into 100 and 0.4. terrTreeDist stays 250, since only the
    // terrain table has it.
    if (preset.terrain != kNoTerrain) note(values, kTerrainPresets, preset.terrain);
    note(values, kQualityPresets, preset.quality);
    return values;
}

void apply(void (QENCanvasStart::*button)()) {
    const Preset& preset = presetOf(button);
    writeValues(valuesOf(preset));
    Graphics::setQualityLevel(preset.renderLevel);
}

} // namespace

// These write a terrain column with no quality column over it, so the result differs from the full
// presets: SetTerrenoOpcoesUltras stores terrDetailDist 80, OpcoesUltra 250. The render level
// stays as it was.
void QENCanvasStart::SetTerrenoOpcoesMuitoBaixas() { writeColumn(kTerrainPresets, kSparsest); }
void QENCanvasStart::SetTerrenoOpcoesBaixas() { writeColumn(kTerrainPresets, kSparse); }
void QENCanvasStart::SetTerrenoOpcoesAltas() { writeColumn(kTerrainPresets, kDense); }
void QENCanvasStart::SetTerrenoOpcoesUltras() { writeColumn(kTerrainPresets, kDensest); }

void QENCanvasStart::OpcoesBaixas() { apply(&QENCanvasStart::OpcoesBaixas); }
void QENCanvasStart::OpcoesMedias() { apply(&QENCanvasStart::OpcoesMedias); }
void QENCanvasStart::OpcoesAltas() { apply(&QENCanvasStart::OpcoesAltas); }

// Ultra is already stored when the question appears, so declining the extras keeps plain Ultra.
void QENCanvasStart::OpcoesUltra() {
    apply(&QENCanvasStart::OpcoesUltra);
    offerHighEndExtras();
}

// Goes over Ultra: the column holds five values, and the rest is kOld. distanciaVisivel rises from
// 900 to 1200 and agua from 1 to 2, after which isCurrentPreset no longer matches OpcoesUltra.
void QENCanvasStart::OpcoesUltraGPUsTops() { writeColumn(kQualityPresets, kTopGpus); }
void QENCanvasStart::OpcoesMotoG1() { apply(&QENCanvasStart::OpcoesMotoG1); }
void QENCanvasStart::OpcoesMotoG1Leve() { apply(&QENCanvasStart::OpcoesMotoG1Leve); }
void QENCanvasStart::Boa() { apply(&QENCanvasStart::Boa); }
void QENCanvasStart::OpcoesUltraLeves() { apply(&QENCanvasStart::OpcoesUltraLeves); }

// The render level is left out: the graphics options change it on their own, and light it there.
bool QENCanvasStart::isCurrentPreset(void (QENCanvasStart::*button)()) {
    // Settings that the preset leaves alone are not in the map, so they cannot cause a mismatch.
    return std::ranges::all_of(valuesOf(presetOf(button)), [](const auto& entry) {
        const auto& [key, value] = entry;
        // Without this test a missing key would read as 0 and match a preset that wants 0.
        if (!QenPrefs::HasKey(key)) return false;
        // The fraction is compared exactly, which relies on QenPrefs handing back the same float
        // that it was given.
        return key == kOnlyFraction ? QenPrefs::GetFloat(key, 0) == value : QenPrefs::GetInt(key, 0) == int(value);
    });
}

void QENCanvasStart::offerHighEndExtras() {
    // This name hides the file's own apply function inside the method.
    const auto apply = [this] { OpcoesUltraGPUsTops(); };
    if (ehEng) {
        MessageBox::show("If you have a top modern -end GPU you may enable even more features. They may cause fps drop "
                         "on entry-level GPUs, like GTX 1050 and lower, specially when raining at night.\n\n"
                         "Do you want these extra features? You may change individual settings later at other options "
                         "(graphics, simulation, etc).",
                         {{"Nope, keep Default Ultra", {}}, {"Apply Ultra for high-end modern GPUs", apply}});
    } else {
        MessageBox::show("Se você tiver uma placa de vídeo moderna das tops, você pode ativar ainda mais recursos. "
                         "Eles podem causar quedas de fps nas GPUs de entrada, como a GTX 1050 e inferiores, "
                         "especialmente à noite com chuva.\n\n"
                         "Quer experimentar estas configurações extras? Depois você poderá reconfigurar as coisas "
                         "individualmente nas demais opções (gráficas, simulação etc).",
                         {{"Manter o Ultra Padrão", {}}, {"Aplicar Ultra para placas de vídeo top e recentes", apply}});
    }
}

} // namespace vantor

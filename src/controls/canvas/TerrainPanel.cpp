/*
 * Loads, shows, stores and applies the drawing options of the terrain. Two tables tie each
 * preference key to its value and widgets, so that loading and saving are plain loops over them.
 * LoadOpTerrenos carries values from the preferences to the widgets, and TerrAplicarESalvar
 * carries them from the widgets back to the preferences. Both end by applying the values to the
 * terrains present at that moment.
 */
#include "controls/canvas/TerrainPanel.h"

#include "core/QenPrefs.h"
#include "platform/render/Terrain.h"
#include "platform/scene/Find.h"
#include "platform/ui/Widgets.h"

#include <fmt/format.h>

namespace vantor {
namespace {

using Panel = TerrainPanel;

// The value is a static member, shared by all panels, while slider and label are member pointers
// that need a panel, as in this->*option.slider. A new option takes a row here and also a line in
// AplicaOpTerrenosAtuais.
struct WholeOption {
    const char* key;
    int initial;
    int* value;
    Ref<Slider> Panel::*slider;
    Ref<Label> Panel::*label;
};

constexpr WholeOption kWholeOptions[] = {
    {"terrPixelError", 5, &Panel::terrPixelError, &Panel::uTerrPixelError, &Panel::tuTerrPixelError},
    {"terrBaseMapDist", 1000, &Panel::terrBaseMapDist, &Panel::uTerrBaseMapDist, &Panel::tuTerrBaseMapDist},
    {"terrDetailDist", 80, &Panel::terrDetailDist, &Panel::uTerrDetailDist, &Panel::tuTerrDetailDist},
    {"terrTreeDist", 2000, &Panel::terrTreeDist, &Panel::uTerrTreeDist, &Panel::tuTerrTreeDist},
    {"terrBillboardStart", 150, &Panel::terrBillboardStart, &Panel::uTerrBillboardStart, &Panel::tuTerrBillboardStart},
    {"terrFadeLenght", 5, &Panel::terrFadeLenght, &Panel::uTerrFadeLenght, &Panel::tuTerrFadeLenght},
    {"terrMaxMeshTrees", 50, &Panel::terrMaxMeshTrees, &Panel::uTerrMaxMeshTrees, &Panel::tuTerrMaxMeshTrees},
};

struct Switch {
    const char* key;
    bool* value;
    Ref<Toggle> Panel::*toggle;
};

constexpr Switch kSwitches[] = {
    {"terrDetalhes", &Panel::terrDetalhes, &Panel::uTerrDetalhes},
    {"terrDetalhesPatches", &Panel::terrDetalhesPatches, &Panel::uTerrDetalhesPatches},
};

void showValue(const Ref<Slider>& slider, const Ref<Label>& label) {
    // Shows up to four significant digits: 2000 stays 2000 and 0.33333 becomes 0.3333.
    if (slider && label) label->text = fmt::format("{:.4g}", slider->value());
}

} // namespace

void TerrainPanel::LoadOpTerrenos() {
    for (const auto& option : kWholeOptions) *option.value = QenPrefs::GetInt(option.key, option.initial);
    // A switch that was never stored counts as on; any stored number but 1 is off.
    for (const auto& option : kSwitches) *option.value = QenPrefs::GetInt(option.key, 1) == 1;
    // The only fractional option, so it has no row in the tables and each method handles it by
    // hand.
    terrDetailDens = QenPrefs::GetFloat("terrDetailDens", 1);

    // The widgets are set after all values have been read, so a change event raised here would
    // find the full set and not a mix of old and new.
    for (const auto& option : kWholeOptions)
        if (const auto& slider = this->*option.slider) slider->setValue(float(*option.value));
    for (const auto& option : kSwitches)
        if (const auto& toggle = this->*option.toggle) toggle->setOn(*option.value);
    if (uTerrDetailDens) uTerrDetailDens->setValue(terrDetailDens);
    // Called directly, so labels and terrains are up to date even if no widget reported a change.
    TerrSliderAlterou();
}

void TerrainPanel::SalvaOpTerrenos() {
    for (const auto& option : kWholeOptions) QenPrefs::SetInt(option.key, *option.value);
    for (const auto& option : kSwitches) QenPrefs::SetInt(option.key, *option.value ? 1 : 0);
    QenPrefs::SetFloat("terrDetailDens", terrDetailDens);
}

// The labels follow the sliders, but what is applied are the stored values; a moved slider reaches
// the terrain through TerrAplicarESalvar.
void TerrainPanel::TerrSliderAlterou() {
    for (const auto& option : kWholeOptions) showValue(this->*option.slider, this->*option.label);
    showValue(uTerrDetailDens, tuTerrDetailDens);
    AplicaOpTerrenosAtuais();
}

void TerrainPanel::TerrAplicarESalvar() {
    // An option without a slider keeps its value. Fractions are cut off, so 5.9 becomes 5.
    for (const auto& option : kWholeOptions)
        if (const auto& slider = this->*option.slider) *option.value = truncateToInt(slider->value());
    for (const auto& option : kSwitches)
        if (const auto& toggle = this->*option.toggle) *option.value = toggle->isOn();
    if (uTerrDetailDens) terrDetailDens = uTerrDetailDens->value();
    SalvaOpTerrenos();
    AplicaOpTerrenosAtuais();
}

void TerrainPanel::AplicaOpTerrenosAtuais() {
    for (const auto& terrain : findComponents<Terrain>()) {
        // Starts from the terrain's own options, so that fields not set below keep their values.
        TerrainOptions options = terrain->options();
        options.pixelError = float(terrPixelError);
        options.baseMapDistance = float(terrBaseMapDist);
        options.detailDistance = float(terrDetailDist);
        // A density of 0 turns the patches off while terrDetailDens keeps the chosen number for
        // later.
        options.detailDensity = terrDetalhesPatches ? terrDetailDens : 0;
        options.treeDistance = float(terrTreeDist);
        options.billboardStart = float(terrBillboardStart);
        options.fadeLength = float(terrFadeLenght);
        options.maxMeshTrees = terrMaxMeshTrees;
        options.drawFoliage = terrDetalhes;
        terrain->setOptions(options);
    }
}

} // namespace vantor

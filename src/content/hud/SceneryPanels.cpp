/*
 * Builds the pop-ups for terrain detail and for ambient light. The widgets are created here and
 * stored in members of the controls, and their events call the controls, which do the actual work.
 * Terrain sliders come from a table that names their target members; the colour sliders write
 * straight into the custom colour before they report the change. Labels whose text is not chosen
 * here are handed to hud.texts.
 */
#include "content/hud/Hud.h"

namespace vantor {
namespace {

using Controls = QenMobileControls;

// Describes a slider together with the places where its references go. The pointers to members are
// resolved against the controls, which inherit them from TerrainPanel, so one loop can fill a
// different pair of members for each entry.
struct TerrainSlider {
    const char* name;
    const char* portuguese;
    const char* english;
    Ui::SliderRange range;
    Ref<Slider> TerrainPanel::*slider;
    Ref<Label> TerrainPanel::*value;
};

// The grid has two columns and takes the entries in this order; the toggles and buttons added
// after the loop continue it.
constexpr TerrainSlider kTerrainSliders[] = {
    {"uTerrPixelError",
     "Simplificação do relevo",
     "Ground simplification",
     {1, 200, 0},
     &Controls::uTerrPixelError,
     &Controls::tuTerrPixelError},
    {"uTerrBaseMapDist",
     "Distância do relevo fino",
     "Fine ground distance",
     {0, 2000, 0},
     &Controls::uTerrBaseMapDist,
     &Controls::tuTerrBaseMapDist},
    {"uTerrDetailDist",
     "Distância da grama",
     "Grass distance",
     {0, 250, 0},
     &Controls::uTerrDetailDist,
     &Controls::tuTerrDetailDist},
    {"uTerrDetailDens",
     "Densidade da grama",
     "Grass density",
     {0, 1},
     &Controls::uTerrDetailDens,
     &Controls::tuTerrDetailDens},
    {"uTerrTreeDist",
     "Distância das árvores",
     "Tree distance",
     {0, 2000, 0},
     &Controls::uTerrTreeDist,
     &Controls::tuTerrTreeDist},
    {"uTerrBillboardStart",
     "Árvores planas a partir de",
     "Flat trees from",
     {5, 2000, 0},
     &Controls::uTerrBillboardStart,
     &Controls::tuTerrBillboardStart},
    {"uTerrFadeLenght",
     "Transição das árvores",
     "Tree fade length",
     {0, 200, 0},
     &Controls::uTerrFadeLenght,
     &Controls::tuTerrFadeLenght},
    {"uTerrMaxMeshTrees",
     "Máximo de árvores 3D",
     "Most 3D trees",
     {0, 200, 0},
     &Controls::uTerrMaxMeshTrees,
     &Controls::tuTerrMaxMeshTrees},
};

void addTerrain(const Hud& hud) {
    Controls& controls = hud.controls;
    const Ui::Window window = hud.addPopup("opcoesTerreno", inLanguage("Terreno", "Terrain"), 720);
    controls.opcoesTerreno = window.panel;
    Object& grid = Ui::addGrid(window.body, "Opcoes", 2, Ui::line(), Theme::kPadding);
    for (const TerrainSlider& option : kTerrainSliders) {
        Slider& slider = Ui::addSlider(grid, option.name, inLanguage(option.portuguese, option.english), option.range);
        // Clears the slider's own describe callback; the label for the value is handed to the
        // controls below.
        slider.describe = nullptr;
        // Neither the new level nor the slider is passed on: TerrSliderAlterou takes no argument,
        // so it has to be able to read the sliders from the members filled here.
        slider.onChange = [&controls](float) { controls.TerrSliderAlterou(); };
        // For the first entry these two lines set controls.uTerrPixelError and
        // controls.tuTerrPixelError.
        controls.*option.slider = slider;
        controls.*option.value = slider.valueLabel;
    }
    // These captions do not pass through inLanguage; hud.texts gets hold of their labels instead.
    controls.uTerrDetalhes = Ui::addToggle(grid, "uTerrDetalhes", "Detalhes (árvores, grama)");
    controls.uTerrDetalhesPatches = Ui::addToggle(grid, "uTerrDetalhesPatches", "Detalhes (touceiras)");
    hud.texts.btOpcoesTerrDetails = controls.uTerrDetalhes->label;
    hud.texts.btOpcoesTerrDetailsPatches = controls.uTerrDetalhesPatches->label;
    hud.texts.btOpcoesTerrResetar =
        Ui::addButton(grid, "TerrResetar", {"Voltar ao anterior"}, Ui::line(), hud.call(&Controls::TerrResetarPadrao))
            .label;
    hud.texts.btOpcoesTerrAplicarSalvar =
        Ui::addButton(grid, "TerrAplicar", {.text = "Aplicar e salvar", .style = Ui::ButtonStyle::Primary}, Ui::line(),
                      hud.call(&Controls::TerrAplicarESalvar))
            .label;
}

// Adds a swatch and three sliders that edit customAmbient. The handlers use tgCorPersonalizada, so
// that toggle must exist before a slider can be moved.
void addColourPicker(const Hud& hud, Object& body) {
    Controls& controls = hud.controls;
    // The pointer to a member picks the channel, so red, green and blue share this code. The
    // handler copies it, since the parameter is gone by the time a slider moves.
    const auto addChannel = [&](const char* name, float Color::*channel, Color color) {
        Slider& slider = Ui::addBareSlider(body, name, {}, Ui::line(32));
        slider.color = color;
        // Set before the handler is attached, so that showing the stored level cannot switch the
        // choice to the custom colour.
        slider.setValue(controls.customAmbient.*channel);
        slider.onChange = [&controls, channel](float level) {
            // The level is stored and the custom choice turned on before the controls are told, so
            // they find both up to date.
            controls.customAmbient.*channel = level;
            controls.tgCorPersonalizada->setOn(true);
            controls.AjusteCorMudou();
        };
    };
    Image& swatch = Ui::addImage(body, "Amostra", Ui::line(22), {}, Theme::kGap);
    // Copied in every frame, so the swatch also follows changes that do not come from these
    // sliders.
    hud.always([&swatch, &controls] { swatch.color = controls.customAmbient; });
    addChannel("Vermelho", &Color::r, Theme::kRed);
    addChannel("Verde", &Color::g, Theme::kGreen);
    addChannel("Azul", &Color::b, Theme::kBlue);
}

void addAmbient(const Hud& hud) {
    Controls& controls = hud.controls;
    const Ui::Window window = hud.addPopup("grupoBotoesAjusteCor", inLanguage("Luz ambiente", "Ambient light"), 380);
    // Replaces the place the window was given on creation. The keys in the top left corner end at
    // 14 + 52 = 66 units, so 76 leaves 10 between them and the panel.
    window.panel.get<UiRect>()->setPlace(Place::at(Anchor::kTopLeft, {Hud::kMargin, 76}, {380, 0}));
    controls.grupoBotoesAjusteCor = window.panel;
    controls.tgCorPadrao = Ui::addToggle(window.body, "tgCorPadrao", inLanguage("Padrão", "Default"));
    controls.tgCorDoCeu = Ui::addToggle(window.body, "tgCorDoCeu", inLanguage("Cor do céu", "Colour of the sky"));
    controls.tgCorPersonalizada =
        Ui::addToggle(window.body, "tgCorPersonalizada", inLanguage("Personalizada", "Custom"));
    // All three toggles must exist before they are grouped; the default is turned on afterwards,
    // when the group already holds.
    Toggle::makeExclusive({controls.tgCorPadrao, controls.tgCorDoCeu, controls.tgCorPersonalizada});
    controls.tgCorPadrao->setOn(true);
    addColourPicker(hud, window.body);

    Object& row = Ui::addRow(window.body, "Acoes");
    // Three equal shares of the row. The handlers do nothing but call the controls, so closing the
    // panel is up to those operations as well.
    Ui::addButton(row, "CorCancelar", {inLanguage("Cancelar", "Cancel")}, Ui::share(),
                  hud.call(&Controls::AjusteCorCancela));
    Ui::addButton(row, "CorTestar", {inLanguage("Testar", "Try")}, Ui::share(), hud.call(&Controls::AjusteCorTestar));
    Ui::addButton(row, "CorOK", {.text = "OK", .style = Ui::ButtonStyle::Primary}, Ui::share(),
                  hud.call(&Controls::AjusteCorOK));
}

} // namespace

void addSceneryPanels(const Hud& hud) {
    addTerrain(hud);
    addAmbient(hud);
}

} // namespace vantor

/*
 * Lays out the frame that the choice scenes share, around a script that already sits on the
 * canvas. The constructor makes the side column, the bar with the way back and the steps, the list
 * at the foot, and the button that confirms. Back and the list's arrows go to the script, while
 * the confirm action comes from the caller. The scene then fills the side column itself and picks
 * up the list and the confirm label from the public fields.
 */
#include "content/menus/ChoiceLayout.h"

#include "content/menus/FrameHook.h"
#include "content/ui/Kit.h"
#include "menus/choices/ChoiceScene.h"
#include "menus/translation/SceneTranslation.h"
#include "platform/scene/Object.h"

namespace vantor {
namespace {

constexpr float kSideWidth = 330;
constexpr float kFootHeight = 76;
// How far a large picture stays clear of the foot and of the side column, with a gap of 14 to
// each.
constexpr float kAboveFoot = kMenuMargin + kFootHeight + 14;
constexpr float kLeftOfSide = kMenuMargin + kSideWidth + 14;

// Indexed by TripStep, so the rows must keep the order of that enum. `wayOn` is in Portuguese
// alone, because scenes pass the confirm label to their translation component.
constexpr struct {
    const char* portuguese;
    const char* english;
    const char* icon;
    const char* wayOn;
} kSteps[]{
    {"Ônibus", "Bus", "directions_bus", "Escolher pintura..."},
    {"Pintura", "Livery", "format_paint", "Escolher mapa..."},
    {"Mapa", "Map", "map", "Escolher linha..."},
    {"Linha", "Route", "directions", "Iniciar a viagem!"},
};

void addSteps(Object& bar, TripStep current) {
    Object& strip = Ui::addImage(bar, "Etapas", Place::sized(620, 0), Theme::kGlass, Theme::kControlRadius).object();
    Ui::makeRow(strip, 0, 4);
    for (int i = 0; i < std::ssize(kSteps); ++i) {
        // At the map step, bus and livery show a check in plain text, the map is bold in the
        // accent colour on its own surface, and the line is muted.
        const bool here = i == int(current);
        const Color color = here ? Theme::kAccent : i < int(current) ? Theme::kText : Theme::kMutedText;
        Object& step = Ui::addImage(strip, "Etapa", Ui::share(), here ? Theme::kSurface : Color::clear(), 8).object();
        Ui::addIcon(step, i < int(current) ? "check" : kSteps[i].icon, Place::at(Anchor::kLeft, {12, 0}, Vec2(36)), 24,
                    color);
        Ui::addLabel(step, inLanguage(kSteps[i].portuguese, kSteps[i].english), Place::inset(54, 0, 4, 0),
                     {Theme::kBodySize, color, Align::Start, here ? Font::Bold : Font::Regular});
    }
}

Object& addSidePanel(Object& canvas) {
    const Place place = Place::at(Anchor::kTopRight, Vec2(kMenuMargin), {kSideWidth, 0});
    return Ui::makeColumn(Ui::addPanel(canvas, "Painel", place).object(), 6, 18).object();
}

} // namespace

// `canvas` is declared before `side`, so it is already bound when the side panel is added to it.
// Swapping the two fields would break this.
ChoiceLayout::ChoiceLayout(ChoiceScene& scene, TripStep step, std::function<void()> confirm)
    : canvas(scene.object()), side(addSidePanel(canvas)) {
    Object& bar = addTopBar(canvas);
    addBackButton(bar, bindTo(scene, &ChoiceScene::goBack));
    addSteps(bar, step);

    // Stretches between the two bottom corners, so the width is an amount taken off the canvas:
    // the margin on the left, and on the right the side column with its margin and gap.
    const Place foot{Anchor::kBottomLeft,
                     Anchor::kBottomRight,
                     Anchor::kBottomLeft,
                     Vec2(kMenuMargin),
                     {-kMenuMargin - kLeftOfSide, kFootHeight}};
    Object& row = Ui::makeRow(Ui::addPanel(canvas, "Escolha", foot).object(), Theme::kGap, 10).object();
    list = addSteppedList(row, [&scene](int by) { scene.SetasVoltarAvancar(by); });

    const char* icon = step == TripStep::Line ? "play_arrow" : "arrow_forward";
    // As wide as the side column and as high as the foot, so it closes the corner between them.
    Object& corner =
        Ui::addRow(canvas, "Avancar", Place::at(Anchor::kBottomRight, Vec2(kMenuMargin), {kSideWidth, kFootHeight}));
    confirmLabel = addMenuButton(corner, "Confirmar", {kSteps[int(step)].wayOn, icon, Ui::ButtonStyle::Primary, 24},
                                 Ui::share(), std::move(confirm));
}

Image& ChoiceLayout::addLargePicture() const {
    return addFramedPicture(canvas, "Imagem", Place::inset(kMenuMargin, kBelowTopBar, kLeftOfSide, kAboveFoot), "map");
}

void ChoiceLayout::addEmptyHint(const char* text) const {
    Label& hint = Ui::addLabel(list->object(), text, Place::inset(14, 2, 46, 2), {Theme::kBodySize, Theme::kMutedText});
    // Copies `list` instead of capturing `this`: the layout is a local of the function that builds
    // the scene, and the watcher goes on after it is gone.
    whenChanged(
        canvas, [list = list] { return list->options().empty(); }, [&hint](bool empty) { hint.setEnabled(empty); });
}

} // namespace vantor

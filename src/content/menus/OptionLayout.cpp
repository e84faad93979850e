/*
 * Builds the frame that the option scenes have in common, and the small widget helpers their
 * columns use. The constructor makes the column panel, the view behind it, the top bar and the
 * tabs; the builder then adds columns and fills them. The link helpers create a widget, store it
 * in a field of the page and return its caption, which the builder can hand to a translation
 * component.
 */
#include "content/menus/OptionLayout.h"

#include "content/menus/Showroom.h"
#include "menus/MenuScene.h"
#include "menus/options/OptionScene.h"
#include "menus/options/QenCanvasMenuOpcoes.h"
#include "menus/translation/SceneTranslation.h"
#include "platform/scene/Object.h"

namespace vantor {
namespace {

using Tabs = QenCanvasMenuOpcoes;

// One row per tab. The last two members point to members of the tab component: the operation that
// a click calls and the field that receives the label. A new tab needs both there.
constexpr struct {
    const char* scene;
    const char* text;
    const char* icon;
    void (Tabs::*open)();
    Ref<Label> Tabs::*label;
} kTabs[]{
    {MenuScene::kEntry, "Início", "home", &Tabs::clicouOpPresets, &Tabs::opcoesPresets},
    {MenuScene::kGraphics, "Gráficos", "desktop_windows", &Tabs::clicouOpGraficas, &Tabs::opcoesGraficas},
    {MenuScene::kSimulation, "Simulação", "traffic", &Tabs::clicouOpSimulacao, &Tabs::opcoesSimulacao},
    {MenuScene::kSound, "Som", "volume_up", &Tabs::clicouOpSons, &Tabs::opcoesSons},
    {MenuScene::kExtras, "Extras", "tune", &Tabs::clicouOpExtras, &Tabs::opcoesExtras},
    {MenuScene::kExtras2, "Extras 2", "build", &Tabs::clicouOpExtras2, &Tabs::opcoesExtras2},
    {MenuScene::kMods, "Mods", "extension", &Tabs::clicouOpMods, &Tabs::opcoesMods},
};

// The top inset is 24 + 52 + 14 = 90, which leaves the bar and a gap free above the panel.
Object& addColumnsPanel(Object& canvas) {
    const Place place = Place::inset(kMenuMargin, kBelowTopBar, kMenuMargin, kMenuMargin);
    return Ui::makeRow(Ui::addPanel(canvas, "Painel", place).object(), 44, 26).object();
}

} // namespace

OptionLayout::OptionLayout(Object& canvas, Ref<OptionScene> page, std::string_view tab, std::function<void()> back)
    : columns(addColumnsPanel(canvas)) {
    Showroom::roadside();
    Object& bar = addTopBar(canvas);
    backLabel = addBackButton(bar, std::move(back)).label;
    Ui::addRect(bar, "Gap", Place::sized(12, 0));
    auto& tabs = bar.add<Tabs>();
    // May be null, as it is for the mods menu.
    tabs.openPage = page;
    for (const auto& [scene, text, icon, open, label] : kTabs) {
        // `tab` is a string_view, so this compares the characters and not the addresses. A name
        // that is not in the table lights no tab.
        const auto style = tab == scene ? Ui::ButtonStyle::Primary : Ui::ButtonStyle::Glass;
        tabs.*label =
            addMenuButton(bar, std::string("Aba ") + scene, {text, icon, style, 17}, Ui::share(), bindTo(tabs, open));
    }
}

// Uses the page's own object as the canvas, so the page component must have been added to the
// canvas before the layout is made.
OptionLayout::OptionLayout(OptionScene& page, std::string_view tab)
    : OptionLayout(page.object(), page, tab, bindTo(page, &OptionScene::clicouVoltar)) {}

Object& OptionLayout::addColumn(float spacing) const {
    UiLayout& column = Ui::makeColumn(Ui::addRect(columns, "Coluna", Ui::share()), spacing);
    column.fitsContent = false;
    return column.object();
}

// Replaces the place set by addColumnsPanel(). The panel still spans the width less both margins,
// 48 in all, but now hangs from the top: with a height of 240 it reaches from 90 to 330 below the
// upper edge.
void OptionLayout::limitHeight(float height) const {
    columns.get<UiRect>()->setPlace(
        {Anchor::kTopLeft, Anchor::kTopRight, Anchor::kTop, {0, -kBelowTopBar}, {-2 * kMenuMargin, height}});
}

Label& linkDropdown(Object& column, std::string name, Ref<Dropdown>& link, std::string text,
                    const std::vector<std::string>& options) {
    Label& caption = Ui::addLabel(column, std::move(text), Ui::line(26), {Theme::kBodySize - 1});
    link = Ui::addDropdown(column, std::move(name), options);
    return caption;
}

Label& linkCountSlider(Object& column, std::string name, Ref<Slider>& link, Ref<Label>& value, std::string text,
                       Ui::SliderRange range, std::function<void(float)> onChange) {
    link = Ui::addSlider(column, std::move(name), std::move(text), range, Ui::line(60));
    // Emptied so that the slider has no formatter of its own to compete with the page, which
    // writes the number through `value`.
    link->describe = {};
    link->onChange = std::move(onChange);
    value = link->valueLabel;
    return *link->label;
}

void addResetButton(Object& column, std::function<void()> reset) {
    // The growing spacer goes in before the button, so that the column's spare height lies above
    // it.
    Ui::addRect(column, "Spacer", Place::growing(1, 0));
    Ui::addButton(column, "Resetar", {inLanguage("Restaurar padrões", "Reset to defaults"), "settings_backup_restore"},
                  Ui::line(), std::move(reset));
}

} // namespace vantor

/*
 * Builds the scenes for choosing a map and then a line of that map. Both connect a ChoiceLayout to
 * their scene component: its list, caption, large picture and confirm button. The line scene adds
 * a panel of facts, which a frame hook refills from the map descriptions when the chosen entry
 * point changes.
 */
#include "content/maps/description/MapDescription.h"
#include "content/menus/ChoiceLayout.h"
#include "content/menus/FrameHook.h"
#include "content/menus/Menus.h"
#include "content/menus/Showroom.h"
#include "content/ui/Kit.h"
#include "menus/choices/cenaEscolhaLinha.h"
#include "menus/choices/cenaEscolhaMapa.h"
#include "menus/translation/ChoiceTexts.h"
#include "menus/translation/SceneTranslation.h"

#include <algorithm>

namespace vantor {
namespace {

// Looks for the line in the maps that have a variant called `mapName`. The result points into the
// data behind mapDescriptions() and is null when no such map has the line, so callers must test
// it.
const LineDescription* findLine(const std::string& mapName, const std::string& lineName) {
    for (const MapDescription& map : mapDescriptions()) {
        // A map is matched by the names of its variants. If it matches but lacks the line, the
        // search goes on to the next map.
        if (std::ranges::count(map.variants, mapName, &MapVariant::name) == 0) continue;
        const auto line = std::ranges::find(map.lines, lineName, &LineDescription::name);
        if (line != map.lines.end()) return &*line;
    }
    return nullptr;
}

// Returns the value label still empty; the caller keeps the reference and fills in the text later.
Label& addFact(Object& column, const char* caption) {
    Ui::addHeading(column, caption);
    return Ui::addLabel(column, "", Ui::line(40), {22, Theme::kText, Align::Start, Font::Bold});
}

} // namespace

void buildMapChoice() {
    using Scene = cenaEscolhaMapa;
    Showroom::roadside();
    Object& canvas = Ui::addCanvas("Canvas");
    auto& texts = canvas.add<TraduzCenaMapa>();
    auto& scene = canvas.add<Scene>();
    const ChoiceLayout layout(scene, TripStep::Map, bindTo(scene, &Scene::SalvaMapaEVaiProEntrypoint));
    texts.escolherLinha = layout.confirmLabel;
    scene.listaEscolhaMapa = layout.list;
    scene.txtEscolhaMapa = layout.list->caption;
    scene.imgDemoMapa = layout.addLargePicture();
    layout.list->onChange = bindTo(scene, &Scene::listaMapasAtualizaImagem);

    Object& side = layout.side;
    texts.detalhesExtras = linkToggle(side, "usarDetalhesExtras", scene.usarDetalhesExtras, "Detalhes extras");
    texts.skinsDoMapa = linkToggle(side, "usarSkinsDoMapa", scene.usarSkinsDoMapa, "Pinturas deste mapa");
    texts.skinsCustomizadas =
        linkToggle(side, "usarSkinsPersonalizadas", scene.usarSkinsPersonalizadas, "Pinturas personalizadas");
    // Bound after linkToggle has filled `usarSkinsDoMapa`, since the handler is set on the toggle
    // itself.
    scene.usarSkinsDoMapa->onChange = bindTo(scene, &Scene::tgSkinsMapaAlterou);
    texts.labelDetalhes = addNote(side, "Estes itens usam mais memória e podem reduzir o desempenho.");
}

void buildLineChoice() {
    using Scene = cenaEscolhaLinha;
    Showroom::roadside();
    Object& canvas = Ui::addCanvas("Canvas");
    auto& texts = canvas.add<TraduzCenaLinha>();
    auto& scene = canvas.add<Scene>();
    const ChoiceLayout layout(scene, TripStep::Line, bindTo(scene, &Scene::SalvaLinhaEVaiproMapa));
    texts.iniciarJogo = layout.confirmLabel;
    scene.listaEscolhaLinha = layout.list;
    scene.textoLinhaEscolhida = layout.list->caption;
    scene.imgDemoLinha = layout.addLargePicture();
    layout.list->onChange = bindTo(scene, &Scene::listaLinhasTrocouAtualizaVisualizacao);

    Label& map = addFact(layout.side, inLanguage("Mapa", "Map"));
    Label& from = addFact(layout.side, inLanguage("Origem", "From"));
    Label& to = addFact(layout.side, inLanguage("Destino", "To"));
    // Only the entry point is watched, while `nomeDoMapa` is read at the moment of the change. The
    // map name therefore has to be up to date by the time the entry point changes. The first frame
    // fills the labels in any case.
    whenChanged(
        canvas, [&scene] { return scene.nomeDoEntryPoint; },
        [&scene, &map, &from, &to](const std::string& name) {
            const LineDescription* line = findLine(scene.nomeDoMapa, name);
            map.text = scene.nomeDoMapa;
            // An unknown line shows "-" as its origin and the free drive text as its destination.
            // A known line with an empty destination keeps its real origin and shows the same free
            // drive text.
            from.text = line ? line->from : "-";
            to.text = line && !line->to.empty() ? line->to : inLanguage("Percurso livre", "Free drive");
        });
}

} // namespace vantor

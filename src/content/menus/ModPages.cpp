/*
 * Builds the two scenes for a player's own content: the mods menu and the sign editor. Each
 * builder creates a canvas, adds a translation component and a scene component to it, then lays
 * out widgets and stores references to them in those two. Clicks run the other way, through
 * handlers that hold a reference to the scene component, so that component has to live as long as
 * its buttons. Both sit on the same canvas.
 */
#include "content/menus/Menus.h"
#include "content/menus/OptionLayout.h"
#include "content/menus/Showroom.h"
#include "content/ui/Kit.h"
#include "core/VantorPaths.h"
#include "menus/MenuScene.h"
#include "menus/gallery/OpenGalleryPlugin.h"
#include "menus/gallery/cenaModLetreiro.h"
#include "menus/pages/cenaMods.h"
#include "menus/translation/PageTexts.h"
#include "menus/translation/SceneTranslation.h"

namespace vantor {
namespace {

// The ids run from 0 to 9, and an entry's position in the drop-down equals its id.
constexpr int kSignIds = 10;

// Builds one picture slot and writes the framed image into `link`, a field of the editor. The slot
// number goes into the object names: slot 2 gives "img2" and "Buscar2".
void addSignSlot(Object& row, int slot, Ref<Image>& link, std::function<void()> pick) {
    Object& column = Ui::addColumn(row, "Fase", Ui::share());
    const std::string number = std::to_string(slot);
    link = addFramedPicture(column, "img" + number, Ui::line(110), "image");
    Ui::addButton(column, "Buscar" + number,
                  {inLanguage("Escolher imagem ", "Pick picture ") + number, "photo_library"}, Ui::line(),
                  std::move(pick));
}

} // namespace

void buildModsMenu() {
    Object& canvas = Ui::addCanvas("Canvas");
    auto& texts = canvas.add<traduzCenaMods>();
    auto& scene = canvas.add<cenaMods>();
    // No option page stands behind this menu, so the page is null and the way back is bound to the
    // scene component itself.
    const OptionLayout layout(canvas, nullptr, MenuScene::kMods, bindTo(scene, &cenaMods::clicouVoltar));
    layout.limitHeight(240);

    Object& signs = layout.addColumn(14);
    Ui::addHeading(signs, inLanguage("Letreiros", "Destination signs"));
    Ui::addParagraph(signs,
                     inLanguage("Monte até dez letreiros com as suas imagens e escolha entre eles durante a viagem.",
                                "Make up to ten signs from your own pictures, and step through them during a trip."));
    // The Portuguese text is only the starting label. The returned label goes to the translation
    // component, while the texts passed through inLanguage() are chosen here, as the scene is
    // built.
    texts.botaoModsLetreiros = addMenuButton(signs, "Letreiros", {"Editar letreiros", "edit", Ui::ButtonStyle::Primary},
                                             Ui::line(56), bindTo(scene, &cenaMods::botaoModsLetreiro));

    Object& liveries = layout.addColumn(14);
    Ui::addHeading(liveries, inLanguage("Pinturas", "Liveries"));
    Ui::addParagraph(
        liveries,
        inLanguage("Em um novo jogo, escolha o ônibus e depois \"Pintura da pasta\" para importar uma imagem sua.",
                   "In a new game, choose the bus and then \"skin from folder\" to import a picture of your own."));

    Object& buses = layout.addColumn(14);
    Ui::addHeading(buses, inLanguage("Ônibus", "Buses"));
    Ui::addParagraph(buses,
                     inLanguage("Copie o mod para esta pasta e escolha \"Jogar com mod\" na tela inicial.",
                                "Copy the mod into this folder, and choose \"Play with Mod\" on the start screen."));
    // The path is fixed, so it is written straight into the label and no component has to fill it
    // in later.
    addFolderText(buses).text = VantorPaths::pastaModsBuses;
}

void buildSignEditor() {
    using Editor = cenaModLetreiro;
    // The returned Showroom is dropped on purpose: it holds references, and the camera, sun and
    // stand it made stay in the scene.
    Showroom::roadside();
    Object& canvas = Ui::addCanvas("Canvas");
    auto& texts = canvas.add<traduzCenaModsLetreiro>();
    auto& editor = canvas.add<Editor>();
    editor.scriptGaleria = canvas.add<OpenGalleryPlugin>();
    addBackButton(addTopBar(canvas), bindTo(editor, &Editor::clicouVolar));
    Object& body = Ui::addWindow(canvas, "Letreiros", inLanguage("Letreiros", "Destination signs"), 1000).body;
    texts.textoAjuda = Ui::addParagraph(
        body,
        "1: escolha o número do letreiro; 2: escolha três imagens;\n3: clique no botão para salvar o letreiro atual.");

    Object& idRow = Ui::addRow(body, "Numero", Ui::line(kMenuBarHeight));
    // A lambda rather than bindTo(), whose handlers ignore the arguments of the call: the step of
    // -1 or +1 would be lost on the way to AvancaLista.
    Dropdown& ids = addSteppedList(idRow, [&editor](int by) { editor.AvancaLista(by); });
    for (int id = 0; id < kSignIds; ++id) ids.addOptions({std::to_string(id)});
    // Set after the ten options are in, so filling the list cannot call it. The handler drops what
    // the drop-down passes, so the editor has to read the choice from its own reference to the
    // list.
    ids.onChange = bindTo(editor, &Editor::AtualizaImagensDaPasta);
    editor.listaEscolhaLetreiro = ids;
    editor.textoDropDown = ids.caption;

    Object& slots = Ui::addRow(body, "Fases", Ui::line(164));
    addSignSlot(slots, 1, editor.img1, bindTo(editor, &Editor::clicouBuscarImagem1));
    addSignSlot(slots, 2, editor.img2, bindTo(editor, &Editor::clicouBuscarImagem2));
    addSignSlot(slots, 3, editor.img3, bindTo(editor, &Editor::clicouBuscarImagem3));
    editor.txtPastaMods = addFolderText(body);

    Object& foot = Ui::addRow(body, "Botoes", Ui::line(68));
    const Place button = Place::sized(200, kMenuBarHeight);
    texts.botaoTutorial =
        addMenuButton(foot, "Ajuda", {"Ler o tutorial", "help"}, button, bindTo(editor, &Editor::clicouAjuda));
    // Stands between the two buttons and keeps the tutorial apart from saving.
    Ui::addSpacer(foot);
    texts.botaoSalvar = addMenuButton(foot, "Salvar", {"Salvar letreiro", "save", Ui::ButtonStyle::Primary}, button,
                                      bindTo(editor, &Editor::SalvaImagensNaPasta));
}

} // namespace vantor

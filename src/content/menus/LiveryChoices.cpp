/*
 * Builds three scenes for choosing a bus livery: the game's own, those in a folder, and those of a
 * mod. addLiveryLayout wires the part they share, which is the list, its caption, the confirm
 * button and the change handler. The factory and folder scenes also call showOnBus, which watches
 * the preview picture and repaints the bus on the turntable when it changes. The mod scene has a
 * roadside backdrop and no such preview.
 */
#include "content/menus/ChoiceLayout.h"
#include "content/menus/FrameHook.h"
#include "content/menus/Menus.h"
#include "content/menus/Showroom.h"
#include "content/ui/Kit.h"
#include "core/QenPrefs.h"
#include "menus/MenuScripts.h"
#include "menus/choices/cenaEscolhaSkin.h"
#include "menus/choices/cenaEscolhaSkinPasta.h"
#include "menus/choices/cenaEscolhaSkinPastaMod.h"
#include "menus/gallery/OpenGalleryPlugin.h"
#include "menus/translation/ChoiceTexts.h"
#include "menus/translation/SceneTranslation.h"
#include "platform/render/Texture.h"
#include "platform/scene/Object.h"
#include "platform/scene/Resources.h"

namespace vantor {
namespace {

// Takes the base type LiveryChoice, so the three scenes can share it. The caller still has to pass
// `confirmLabel` to its own translation component, as the field for it differs in name and type.
ChoiceLayout addLiveryLayout(LiveryChoice& scene, const char* emptyHint) {
    const ChoiceLayout layout(scene, TripStep::Livery, bindTo(scene, &LiveryChoice::SalvaSkinEVaiProMapa));
    layout.addEmptyHint(emptyHint);
    scene.listaEscolhaSkin = layout.list;
    // The scene's name text is the caption of the list itself, not a separate label.
    scene.textoNomeSkin = layout.list->caption;
    layout.list->onChange = bindTo(scene, &LiveryChoice::listaSkinsTrocouAtualizaVisualizacao);
    return layout;
}

/// The chosen bus on a turntable, wearing the scene's preview. `rear` finds the picture of a rear section.
void showOnBus(BuiltInBusLiveryChoice& scene, const std::function<TexturePtr(const std::string& name)>& rear) {
    // The hook below captures `room` by value, so it does not depend on this local variable.
    const Showroom room = Showroom::turntable();
    room.stand().add<spawnBusuSkin>();
    // With no bus stored under "bus", the one named "zok" is shown.
    room.showBus(QenPrefs::GetString("bus", "zok"));
    // What is watched is the texture, not the file name, so a new name takes effect here once the
    // picture changes. The first frame counts as a change even when there is no texture yet.
    whenChanged(
        scene.object(), [&scene] { return scene.imgSkin->texture; },
        [room, &scene, rear](const TexturePtr& front) {
            // The rear picture is looked up only if there is a front one: for the file name "blue"
            // it asks for "t1_blue". Without a front picture, both arguments are null.
            room.paint(scene.nomeDoBus, front, front ? rear("t1_" + scene.nomeArquivoSkin) : nullptr);
        });
}

} // namespace

void buildLiveryChoice() {
    Object& canvas = Ui::addCanvas("Canvas");
    auto& texts = canvas.add<TraduzCenaSkin>();
    auto& scene = canvas.add<cenaEscolhaSkin>();
    const ChoiceLayout layout = addLiveryLayout(scene, inLanguage("Pintura de fábrica", "Factory livery"));
    texts.escolherMapa = layout.confirmLabel;
    scene.imgSkin = addFramedPicture(layout.side, "imgSkin", Ui::line(294), "format_paint");
    scene.txtPastaSkinAparelho = addNote(layout.side, "");
    texts.btDaPasta = addMenuButton(layout.side, "DaPasta", {"Pintura da pasta...", "folder"}, Ui::line(56),
                                    bindTo(scene, &cenaEscolhaSkin::clicouCenaSkinDaPasta));
    // The parts are joined without a separator, so `pastaDaSkin` has to bring its own: "a/" and
    // the file name "b" give "a/t1_b".
    showOnBus(scene, [&scene](const std::string& name) { return Resources::load<Texture>(scene.pastaDaSkin + name); });
}

// Differs from the factory scene in where the rear picture comes from: the scene looks it up by
// name through pictureNamed instead of loading it from Resources.
void buildFolderLiveryChoice() {
    using Scene = cenaEscolhaSkinPasta;
    Object& canvas = Ui::addCanvas("Canvas");
    auto& texts = canvas.add<TraduzCenaSkinPasta>();
    auto& scene = canvas.add<Scene>();
    scene.scriptGaleria = canvas.add<OpenGalleryPlugin>();
    const ChoiceLayout layout =
        addLiveryLayout(scene, inLanguage("Nenhuma imagem na pasta", "No pictures in the folder"));
    texts.escolherMapa = layout.confirmLabel;

    Object& side = layout.side;
    scene.imgSkin = addFramedPicture(side, "imgSkin", Ui::line(112), "image");
    Object& grid = Ui::addGrid(side, "Botoes", 2, Ui::line(), 6);
    // `operation` is a pointer to a member function of Scene, which bindTo ties to this scene. The
    // label is returned because each button's text has its own field in `texts`.
    const auto add = [&](const char* name, const char* text, const char* icon, auto operation) -> Label& {
        return addMenuButton(grid, name, {text, icon, Ui::ButtonStyle::Plain, 15}, Ui::line(58),
                             bindTo(scene, operation));
    };
    texts.btCarregarDaGaleria = add("Galeria", "Importar\nimagem...", "photo_library", &Scene::clicouPegarDaGaleria);
    texts.botaoRefreshSkins = add("Atualizar", "Atualizar\nlista", "refresh", &Scene::clicouAtualizaSkinsDaPasta);
    texts.botaoSkinsEmbutidas =
        add("Embutidas", "Pinturas\ndo jogo...", "format_paint", &Scene::clicouCenaSkinEmbutida);
    texts.btAjuda = add("Ajuda", "Tutorial", "help", &Scene::clicouAjuda);
    const Ui::TextLook small{Theme::kSmallSize - 1, Theme::kMutedText};
    texts.txtAvisoPastaSkins =
        Ui::addParagraph(side, "Coloque as pinturas (JPG ou PNG) nesta pasta:", {small.size, Theme::kAccent});
    scene.txtPastaSkinAparelho = addFolderText(side);
    texts.avisoTela = Ui::addParagraph(side, "Cada ônibus tem a sua própria pasta.", small);
    texts.txtAvisoTestarSkin = Ui::addParagraph(
        side, "Para testar enquanto edita, use o botão Recarregar pintura nas ferramentas do jogo.", small);
    // The prefix named in this text must agree with the one showOnBus puts before the file name,
    // or players would be told to use a name that is not looked up.
    texts.txtAvisoBetaSkin = Ui::addParagraph(
        side, "Articulados: copie para a pasta também a imagem da parte traseira, com t1_ antes do nome.", small);
    showOnBus(scene, [&scene](const std::string& name) { return scene.pictureNamed(name); });
}

// Leaves `imgSkin` alone and does not call showOnBus, so choosing a livery here repaints no bus
// through that hook.
void buildModLiveryChoice() {
    using Scene = cenaEscolhaSkinPastaMod;
    Showroom::roadside();
    Object& canvas = Ui::addCanvas("Canvas");
    auto& texts = canvas.add<traduzCenaEscolhaModSkin>();
    auto& scene = canvas.add<Scene>();
    const ChoiceLayout layout =
        addLiveryLayout(scene, inLanguage("Este mod não tem pinturas", "This mod has no liveries"));
    texts.btSelecionarMapa = layout.confirmLabel;
    Ui::addHeading(layout.side, inLanguage("Pasta das pinturas do mod", "Folder of the mod's liveries"));
    scene.txtPasta = addFolderText(layout.side);
    texts.btAtualizarLista = addMenuButton(layout.side, "Atualizar", {"Atualizar lista", "refresh"}, Ui::line(56),
                                           bindTo(scene, &Scene::clicouAtualizaSkinsDaPasta));
}

} // namespace vantor

/*
 * Builds the two scenes in which a bus is chosen: from the game's own list, or from the mods
 * folder. Both put a translation component and a scene script on one canvas, let the choice layout
 * make the frame around them, and then hand the script its controls and the translation component
 * its labels. In the first scene, choosing from the list calls the script, and a watcher on the
 * script's bus code then updates the showroom, the facts and the side picture. In the second, the
 * script alone answers a change in the list.
 */
#include "content/buses/BusDescription.h"
#include "content/menus/ChoiceLayout.h"
#include "content/menus/FrameHook.h"
#include "content/menus/Menus.h"
#include "content/menus/Showroom.h"
#include "content/ui/Kit.h"
#include "core/VantorConstantes.h"
#include "menus/MenuScripts.h"
#include "menus/choices/cenaEscolhaOnibus.h"
#include "menus/choices/cenaEscolhaOnibusMod.h"
#include "menus/translation/ChoiceTexts.h"
#include "menus/translation/SceneTranslation.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"

#include <fmt/format.h>

namespace vantor {
namespace {

/// Draws the bus on the stand from its door side, once each time that it is enabled.
Camera& addSideView(const Showroom& room) {
    auto& camera = room.stand().addChild("SideView", {20, 1.9f, 0}, {0, -90, 0}).add<Camera>();
    camera.orthographic = true;
    // Leaves the stand and the scenery out of the picture; just the bus shows before the plain
    // background.
    camera.cullingMask = layerBit(Showroom::kBusLayer);
    camera.background = Camera::Background::Color;
    camera.backgroundColor = Theme::kTrack;
    // One drawing is enough for a still picture, so the camera puts itself out after it.
    camera.afterRender = [&camera] { camera.setEnabled(false); };
    // Off until there is a bus to draw and a texture to draw it into.
    camera.setEnabled(false);
    return camera;
}

std::string describe(const BusDescription& bus) {
    // The order of the tests decides: a minibus that is also marked as a coach counts as a
    // minibus, and a coach with two sections stays a coach.
    const char* kind = bus.isMinibus()          ? inLanguage("Micro-ônibus", "Minibus")
                       : bus.coach              ? inLanguage("Rodoviário", "Coach")
                       : bus.sectionCount() > 1 ? inLanguage("Articulado", "Articulated")
                                                : inLanguage("Urbano", "City bus");
    // Mass is held in kilograms and shown in tonnes, with all figures rounded to whole numbers:
    // 16400 kg reads as 16 t.
    return fmt::format("{} · {:.0f} m · {:.0f} t · {:.0f} km/h", kind, bus.body.length, bus.drive.mass / 1000,
                       bus.drive.topSpeed);
}

} // namespace

void buildBusChoice() {
    using Scene = cenaEscolhaOnibus;
    const Showroom room = Showroom::turntable();
    room.stand().add<rodaBusDemo>();
    Object& canvas = Ui::addCanvas("Canvas");
    auto& texts = canvas.add<TraduzCenaBus>();
    auto& scene = canvas.add<Scene>();
    // The layout puts its parts on the canvas that holds the script, so the script has to be there
    // first.
    const ChoiceLayout layout(scene, TripStep::Bus, bindTo(scene, &Scene::SalvaOnibusEVaiPraSkin));
    // Labels handed to the translation component start with their Portuguese text. Those it has no
    // field for must be given their language here, through inLanguage.
    texts.escolherPintura = layout.confirmLabel;
    scene.listaEscolhaBus = layout.list;
    scene.textoDaListaBus = layout.list->caption;
    layout.list->onChange = bindTo(scene, &Scene::AtualizaImagemDoBus);

    Object& side = layout.side;
    scene.imgDoBus = Ui::addPicture(side, "imgDoBus", nullptr, Ui::line(83));
    // Stays empty until a bus with a known description is shown.
    Label& facts = Ui::addLabel(side, "", Ui::line(24), {15, Theme::kAccent, Align::Center, Font::Bold});
    Object& options = Ui::addColumn(side, "Opcoes", Ui::line(), 0);
    // linkToggle fills the script's reference and returns the label, so one call serves both
    // components. The toggles below work in the same way.
    texts.usarCambioManual = linkToggle(options, "usarCambioManual", scene.usarCambioManual, "Câmbio manual");
    texts.usarEmbreagem = linkToggle(options, "usarEmbreagem", scene.usarEmbreagem, "Embreagem");
    texts.iniciarLigado = linkToggle(options, "iniciarLigado", scene.iniciarLigado, "Motor ligado");
    texts.freioEstacionamento =
        linkToggle(options, "freioEstacionamento", scene.freioEstacionamento, "Freio de mão puxado");
    texts.usarCobrador = linkToggle(options, "usarCobrador", scene.usarCobrador, "Cobrador");
    texts.usarPlacas = linkToggle(options, "usarPlacas", scene.usarPlacas, "Placas de itinerário");
    texts.usarVersaoLite = linkToggle(options, "usarVersaoLite", scene.usarVersaoLite, "Versão leve");
    texts.avisoLiteAnimacoes = addNote(side, "A versão leve desativa as animações extras (janelas, limpadores etc.).");
    Button& artist = Ui::addButton(side, "Artista", {"Página do artista 3D", "person", Ui::ButtonStyle::Plain, 15},
                                   Ui::line(56), bindTo(scene, &Scene::ClicouPaginaArtista3D));
    texts.paginaArtista3D = artist.label;

    Camera& sideView = addSideView(room);
    // Watches the code itself, not the list, so it also follows a change that the script makes on
    // its own. The room is a local of this function and is therefore copied; the references are to
    // objects of the scene, which stay after it returns.
    whenChanged(
        canvas, [&scene] { return scene.nomeDoBus; },
        [room, &scene, &facts, &artist, &sideView](const std::string& code) {
            room.showBus(code);
            // Done before the description is looked up, so the button is right even for a code
            // that has none.
            artist.object().setActive(!VantorConstantes::artistLink(code).empty());
            const BusDescription* bus = findBusDescription(code);
            // Without a description, the facts and the picture of the last bus stay.
            if (!bus) return;
            facts.text = describe(*bus);
            // Long buses need a wider view: 18 m gives 2.79, while 12 m would give 1.86 and is
            // held at 2.3. The length takes over from about 14.8 m.
            sideView.orthographicSize = std::max(2.3f, bus->body.length * 0.155f);
            sideView.target = scene.imgDoBus->texture;
            // The camera went out after its last picture, so each new bus has to switch it on
            // again, with size and target already set.
            sideView.setEnabled(true);
        });
}

void buildModBusChoice() {
    using Scene = cenaEscolhaOnibusMod;
    // The returned room is not kept, as nothing here shows a bus through it.
    Showroom::roadside();
    Object& canvas = Ui::addCanvas("Canvas");
    auto& texts = canvas.add<traduzCenaEscolhaMod>();
    auto& scene = canvas.add<Scene>();
    const ChoiceLayout layout(scene, TripStep::Bus, bindTo(scene, &Scene::SalvaBusModEVaiPraSkin));
    layout.addEmptyHint(inLanguage("Nenhum mod de ônibus na pasta", "No bus mods in the folder"));
    texts.btSelecionarSkin = layout.confirmLabel;
    scene.listaEscolhaBus = layout.list;
    scene.textoNomeBus = layout.list->caption;
    layout.list->onChange = bindTo(scene, &Scene::listaTrocouAtualizaVisualizacao);

    Object& side = layout.side;
    Ui::addHeading(side, inLanguage("Pasta dos mods de ônibus", "Folder of the bus mods"));
    scene.txtPasta = addFolderText(side);
    texts.aviso = addNote(side, "ESTE RECURSO É EXPERIMENTAL E NÃO ESTÁ COMPLETO!\nO guia de mods (docs/modding.md) "
                                "ensina a instalar e a criar mods de ônibus.");
    texts.camManual = linkToggle(side, "usarCambioManual", scene.usarCambioManual, "Câmbio manual");
    texts.embreagem = linkToggle(side, "usarEmbreagem", scene.usarEmbreagem, "Usar embreagem");
    // The translation component gets no label for this one, so its text is chosen here.
    linkToggle(side, "carregarConsoleDebug", scene.carregarConsoleDebug,
               inLanguage("Console de depuração", "Debug console"));
    Object& row = Ui::addRow(side, "Botoes", Ui::line(110));
    const Place tile = Place::growing(1, 110);
    // Help and downloads share this address and the same handler; they differ in name, text and
    // icon.
    const std::string& site = VantorConstantes::modsLink();
    texts.btAtualizarLista = addMenuButton(row, "Atualizar", {"Atualizar\nlista", "refresh"}, tile,
                                           bindTo(scene, &Scene::clicouAtualizaListaDaPasta));
    texts.btAjuda =
        addLinkButton(row, "Ajuda", {"Ajuda e\ntutoriais", "help"}, tile, site, bindTo(scene, &Scene::clicouAjuda))
            .label;
    texts.baixarMods =
        addLinkButton(row, "Baixar", {"Obter\nmods", "file_download"}, tile, site, bindTo(scene, &Scene::clicouAjuda))
            .label;
}

} // namespace vantor

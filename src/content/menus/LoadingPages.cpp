/*
 * Builds two loading screens and the menu of saved games. The loading screens share
 * addLoadingScreen, which returns its canvas so that each builder can attach the components that
 * belong to its scene. The saved games menu stands apart: its window passes the picked slot number
 * to the scene component.
 */
#include "content/menus/MenuParts.h"
#include "content/menus/Menus.h"
#include "content/menus/Showroom.h"
#include "content/ui/Kit.h"
#include "content/ui/SaveSlots.h"
#include "menus/MenuScripts.h"
#include "menus/loading/carregaCenaAsync.h"
#include "menus/loading/carregaMapa.h"
#include "menus/loading/cenaCarregaSavegames.h"
#include "menus/translation/PageTexts.h"
#include "menus/translation/SceneTranslation.h"

namespace vantor {
namespace {

Object& addLoadingScreen() {
    Showroom::addPlainBackground();
    Object& canvas = Ui::addCanvas("Canvas");
    addLogo(canvas, Anchor::kCenter, {0, 60}, 110);
    Ui::addLabel(canvas, inLanguage("Carregando a viagem...", "Loading the trip..."),
                 Place::at(Anchor::kCenter, {0, -50}, {600, 40}), {24, Theme::kText, Align::Center});
    // The status label starts out empty and is reached through the translation component, which
    // holds the reference to it.
    canvas.add<TraduzCenaLoading>().textoStatus = Ui::addLabel(
        canvas, "", Place::at(Anchor::kBottom, {0, kMenuMargin}, {600, 30}), {16, Theme::kMutedText, Align::Center});
    return canvas;
}

} // namespace

void buildLoadingScene() {
    Object& canvas = addLoadingScreen();
    canvas.add<QenCanvasCarregaBusEMapa>();
    canvas.add<carregaMapa>();
}

void buildProgressScene() {
    constexpr float kDial = 64;
    Object& canvas = addLoadingScreen();
    // Sits 80 units below the centre of the caption, which is at -50. Track and progress image
    // share this place so that they coincide.
    const Place place = Place::at(Anchor::kCenter, {0, -130}, Vec2(kDial));
    // A corner radius of half the side, 32 for 64, turns the square into a disc.
    Ui::addImage(canvas, "Trilho", place, Theme::kTrack, kDial / 2);
    canvas.add<carregaCenaAsync>().circularSilder = Ui::addImage(canvas, "Progresso", place, Theme::kAccent, kDial / 2);
}

void buildSavegameMenu() {
    Showroom::roadside().showLastBus();
    Object& canvas = Ui::addCanvas("Canvas");
    auto& texts = canvas.add<traduzCarregaSavegames>();
    auto& scene = canvas.add<cenaCarregaSavegames>();
    Ui::addScrim(canvas);
    texts.btVoltar = addBackButton(addTopBar(canvas), bindTo(scene, &cenaCarregaSavegames::ClicouVoltar)).label;
    Object& body = Ui::addWindow(canvas, "Savegames", inLanguage("Jogos salvos", "Saved games"), 680).body;
    texts.detalhes = Ui::addParagraph(body, "Escolha o jogo salvo que deseja carregar...");
    // Capturing the scene by reference relies on the component living on the same canvas as the
    // slots.
    addSaveSlots(body, [&scene](int slot) { scene.CarregaSavegame(slot); });
    texts.detalhes1 = addNote(body, "Este recurso está em desenvolvimento e pode não funcionar sempre.");
}

} // namespace vantor

/*
 * Builds the text pages of the menus: two notices and the credits. Both notices go through
 * addNotice, which puts one window over the roadside showroom and hands the page its paragraph and
 * its two buttons. The credits put their window over a moving bus instead, and add links. Each
 * builder makes its canvas and page script before any button, because the buttons are bound to
 * that script.
 */
#include "content/menus/MenuParts.h"
#include "content/menus/Menus.h"
#include "content/menus/Seafront.h"
#include "content/menus/Showroom.h"
#include "content/ui/Kit.h"
#include "core/VantorConstantes.h"
#include "menus/MenuScripts.h"
#include "menus/pages/Notices.h"
#include "menus/pages/cenaAgradecimentos.h"
#include "menus/translation/PageTexts.h"
#include "menus/translation/SceneTranslation.h"
#include "platform/scene/Object.h"

namespace vantor {
namespace {

// The page must already sit on its canvas, because page.object() is where the scrim and the window
// go. The paragraph and both buttons are kept in the page's fields, so its script can still reach
// them once this function is done.
void addNotice(NoticePage& page, const char* title, const char* text) {
    Showroom::roadside().showLastBus();
    Ui::addScrim(page.object());
    Object& body = Ui::addWindow(page.object(), "Aviso", title, 780).body;
    page.textoAviso = Ui::addParagraph(body, text, {20});
    Ui::addRect(body, "Gap", Ui::line(8));
    Object& row = Ui::addRow(body, "Botoes", Ui::line(56));
    // Both buttons call the same Continuar and differ only in the bound flag: true from this one,
    // which promises not to show the notice again, and false from the plain one below.
    page.textoBotaoDesativarEContinuar = addMenuButton(row, "NaoMostrar", {"Entendi, não mostrar de novo..."},
                                                       Ui::share(), bindTo(page, &NoticePage::Continuar, true));
    page.textoBotaoContinuar = addMenuButton(row, "Confirmar", {"Continuar...", "", Ui::ButtonStyle::Primary},
                                             Ui::share(), bindTo(page, &NoticePage::Continuar, false));
}

/// The bus creeps along the kerb and back.
void addParade() {
    const Showroom room = Showroom::roadside();
    room.showLastBus();
    // The carrier moves to its own left, so it faces away from the sea.
    Object& carrier = Object::create("Presentation");
    // Half a turn about y maps the carrier's own left, -x, to the world's +x. So a move to its
    // left takes the bus from x = -2 towards +x.
    carrier.setPose({-2, 0, kSeafrontLane}, fromEuler({0, 180, 0}));
    carrier.add<Presentation>();
    // A quarter turn points the stand's +z along the world's +x, so the bus lies lengthwise on the
    // lane with its nose the way the carrier first goes.
    room.stand().setPose(carrier.position(), fromEuler({0, 90, 0}));
    // From here the stand rides on the carrier, so moving that one object moves the bus.
    room.stand().setParent(carrier);
    // The eye stands 24 short of the lane and looks towards +z, turned 8 degrees to -x. Its line
    // of sight meets the lane near x = 8 - 24 * 0.14 = 4.6, which leaves the bus left of the
    // middle when it starts.
    room.eye().setPose({8, 2.4f, kSeafrontLane - 24}, fromEuler({1, -8, 0}));
}

} // namespace

// Only the title is chosen by language here. The body is passed in Portuguese and stays within
// reach through page.textoAviso.
void buildCompatibilityNotice() {
    addNotice(Ui::addCanvas("Canvas").add<avisoCompatibilidade>(), inLanguage("Antes de partir", "Before you set off"),
              "O Vantor Bus precisa de OpenGL 3.3 e de cerca de 400 MB de memória livre. Você pode dirigir com "
              "teclado, mouse, tela de toque ou volante.\n\n"
              "Se o jogo ficar lento, abra as opções na tela inicial e escolha a qualidade média ou baixa. Uma "
              "distância visível menor, menos retrovisores e menos tráfego são o que mais ajuda.");
}

// Differs from the compatibility notice only in its script type and its texts, so a change of
// layout belongs in addNotice.
void buildFeaturesNotice() {
    addNotice(Ui::addCanvas("Canvas").add<avisoRecursos>(), inLanguage("O que o jogo oferece", "What the game offers"),
              "Escolha um ônibus, uma pintura e uma linha. Opere as portas, as luzes e o câmbio, embarque os "
              "passageiros nos pontos e divida a estrada com o tráfego, de dia, à noite ou na chuva.\n\n"
              "Você pode adicionar as suas pinturas, letreiros e mods de ônibus. O jogo é para um jogador: não há modo "
              "online.");
}

// Two scripts share this canvas: traduzCenaSobre receives the paragraph, and cenaAgradecimentos
// receives the clicks of the back button and of the links.
void buildCredits() {
    using Page = cenaAgradecimentos;
    using Links = VantorConstantes;
    addParade();
    Object& canvas = Ui::addCanvas("Canvas");
    auto& texts = canvas.add<traduzCenaSobre>();
    auto& page = canvas.add<Page>();
    addBackButton(addTopBar(canvas), bindTo(page, &Page::clicouVoltar));
    const Ui::Window window = Ui::addWindow(canvas, "Sobre", inLanguage("Sobre o Vantor Bus", "About Vantor Bus"), 540);
    // Overrides the place that addWindow chose and moves the panel to the right edge, clear of the
    // bus. The width repeats the 540 given to addWindow, so change both together.
    window.panel.get<UiRect>()->setPlace(Place::at(Anchor::kRight, {kMenuMargin, 0}, {540, 0}));
    texts.textoSobre = Ui::addParagraph(
        window.body,
        "Vantor Bus é um simulador de ônibus ambientado no Sudeste do Brasil. Os ônibus, mapas, pessoas, imagens e "
        "sons foram todos feitos para este jogo; os fabricantes e as empresas são fictícios.\n\n"
        "Feito com SDL, OGRE, Bullet, OpenAL Soft, libsndfile, Recast e Detour, FreeType, stb, tinyobjloader, OpenSSL, "
        "GLM, fmt e JSON for Modern C++. Arte desenhada com Cairo; vozes do eSpeak NG.\n\n"
        "Fontes: Inter, DSEG e Material Icons. Agradecemos a todos os seus autores.");
    Object& row = Ui::addRow(window.body, "Links");
    // A link takes its address from VantorConstantes rather than from a literal here, and its
    // click also has a handler on the page.
    addLinkButton(row, "Social", {inLanguage("Comunidade", "Community"), "people"}, Ui::share(1.3f),
                  Links::socialLink(), bindTo(page, &Page::clicouFace));
    addLinkButton(row, "Blog", {"Blog", "public"}, Ui::share(), Links::all().siteBlog, bindTo(page, &Page::clicouBlog));
    addLinkButton(row, "Videos", {inLanguage("Vídeos", "Videos"), "ondemand_video"}, Ui::share(), Links::videoLink(),
                  bindTo(page, &Page::clicouYouTube));
}

} // namespace vantor

/*
 * Gives the savegame, mod, sign editor and credits pages their English texts, each through one
 * table of label and text passed to setTexts. The base class calls these functions only when the
 * language is "en-US". The loading page stands apart and fills its label in whatever the language.
 */
#include "menus/translation/PageTexts.h"

#include "platform/engine/Host.h"
#include "platform/ui/Label.h"

namespace vantor {

void traduzCarregaSavegames::applyEnglish() {
    setTexts({
        {btVoltar, "Back"},
        {detalhes, "Select the desired savegame to load..."},
        {detalhes1, "this feature is under development, it may not work all the time"},
    });
}

void traduzCenaMods::applyEnglish() {
    setTexts({
        {botaoModsLetreiros, "Destination display"},
    });
}

void traduzCenaModsLetreiro::applyEnglish() {
    setTexts({
        {botaoTutorial, "read\nthe\ntutorial"},
        {textoAjuda,
         "1: Select destination ID; 2: Select three pictures;\n3: Click on the button to save current destination"},
        {botaoSalvar, "save\ncurrent\ndest."},
    });
}

void traduzCenaSobre::applyEnglish() {
    setTexts({
        {textoSobre,
         "Vantor Bus is a bus-driving simulator set in south-east Brazil. Its buses, maps, people, pictures and sounds "
         "were all made for this game; the makers and operators in it are fictional.\n\n"
         "Built with SDL, OGRE, Bullet, OpenAL Soft, libsndfile, Recast and Detour, FreeType, stb, tinyobjloader, "
         "OpenSSL, GLM, fmt and JSON for Modern C++. Artwork drawn with Cairo; voices by eSpeak NG.\n\n"
         "Fonts: Inter, DSEG and Material Icons. Our thanks to all their authors."},
    });
}

// Derives from Component directly, so no language test comes before it. With version 1.2 on a
// platform named Linux the label reads "v1.2 (Linux)".
void TraduzCenaLoading::onCreate() {
    if (textoStatus) textoStatus->text = "v" + Host::version() + " (" + Host::platformName() + ")";
}

} // namespace vantor

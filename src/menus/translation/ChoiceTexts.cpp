#include "menus/translation/ChoiceTexts.h"

namespace vantor {

void TraduzCenaBus::applyEnglish() {
    setTexts({
        {escolherPintura, "select skin..."},
        {paginaArtista3D, "3D\nartist's\npage"},
        {usarVersaoLite, "Lite"},
        {usarCambioManual, "Man. Gearbox"},
        {usarEmbreagem, "Clutch"},
        {usarCobrador, "Collector"},
        {usarPlacas, "Signs"},
        {iniciarLigado, "Engine on"},
        {freioEstacionamento, "Parked"},
        {avisoLiteAnimacoes, "NOTICE: enabling 'lite' will disable extra animations (windows, wipers etc)."},
    });
}

void traduzCenaEscolhaMod::applyEnglish() {
    setTexts({
        {btAtualizarLista, "update\nlist"},
        {btSelecionarSkin, "select skin..."},
        {btAjuda, "help and\ntutorials\nhere!"},
        {camManual, "Man. Gearbox"},
        {embreagem, "Use Clutch"},
        {baixarMods, "get\nsome\nmods!"},
        {aviso, "THIS IS AN EXPERIMENTAL FEATURE, IT IS NOT COMPLETE!\nThe modding guide (docs/modding.md) tells how "
                "to install and make bus mods."},
    });
}

void TraduzCenaSkin::applyEnglish() {
    setTexts({
        {escolherMapa, "select map..."},
        {btDaPasta, "skin from\nfolder..."},
    });
}

void TraduzCenaSkinPasta::applyEnglish() {
    setTexts({
        {btAjuda, "tutorial &\ndownload\n+ skins"},
        {escolherMapa, "select map..."},
        {avisoTela, "In the future skins will be placed in a folder!"},
        {botaoRefreshSkins, "refresh\nlist"},
        {botaoSkinsEmbutidas, "bundled\nskins..."},
        {txtAvisoPastaSkins, "*** PUT SKINS (JPG or PNG) INSIDE THE DIRECTORY LISTED BELOW ***"},
        {btCarregarDaGaleria, "pick\nfrom\ngallery..."},
        {txtAvisoTestarSkin, "To test your skins while editing, use the\nReload skin button in the game tools!"},
        {txtAvisoBetaSkin, "BETA: skins for articulated buses don't work here! Put in the directory. The back part has "
                           "t1_ before filename."},
    });
}

void traduzCenaEscolhaModSkin::applyEnglish() {
    setTexts({
        {btAtualizarLista, "update\nlist"},
        {btSelecionarMapa, "select map..."},
    });
}

void TraduzCenaMapa::applyEnglish() {
    setTexts({
        {escolherLinha, "select route..."},
        {detalhesExtras, "Extra details"},
        {skinsDoMapa, "Load skins for this map"},
        {skinsCustomizadas, "Custom skins"},
        {labelDetalhes, "THESE ITEMS MAY USE MORE RAM MEMORY - PERFORMANCE DROP WARNING"},
    });
}

void TraduzCenaLinha::applyEnglish() {
    setTexts({
        {iniciarJogo, "...load the game!"},
    });
}

} // namespace vantor

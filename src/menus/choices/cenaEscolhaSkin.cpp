/*
 * Lists the liveries that the catalog gives for the chosen bus and previews the selected one from
 * the game's resources. The selected index is kept between visits, while confirming stores the
 * livery's name.
 */
#include "menus/choices/cenaEscolhaSkin.h"

#include "core/QenPrefs.h"
#include "menus/MenuScene.h"
#include "menus/choices/TripCatalog.h"
#include "platform/files/Files.h"
#include "platform/render/Texture.h"
#include "platform/scene/Object.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"

namespace vantor {

void cenaEscolhaSkin::onStart() {
    // Comes first: the folder, the list and the preview path are all built from the bus name it
    // reads.
    readChosenBus();
    pastaDaSkinNoAparelho = Files::dataFolder() + "/skins/" + nomeDoBus;
    if (txtPastaSkinAparelho) {
        txtPastaSkinAparelho->text = pastaDaSkinNoAparelho;
        txtPastaSkinAparelho->object().setActive(false);
    }
    replaceOptions(*listaEscolhaSkin, offeredLiveries(nomeDoBus));
    listaEscolhaSkin->setIndex(QenPrefs::GetInt("listaSkinItem", 0));
    // Runs after setIndex, so that the label it reads belongs to the restored selection.
    listaSkinsTrocouAtualizaVisualizacao();
}

void cenaEscolhaSkin::onDestroy() {
    if (listaEscolhaSkin) QenPrefs::SetInt("listaSkinItem", listaEscolhaSkin->index());
}

void cenaEscolhaSkin::listaSkinsTrocouAtualizaVisualizacao() {
    nomeArquivoSkin = textoNomeSkin->text;
    caminhoArquivoSkin = pastaDaSkin + nomeArquivoSkin;
    // An empty name would leave only the folder as the path, so nothing is loaded and the preview
    // is switched off. Otherwise the path is, for the bus "zok", "onibus/zok/skins/" plus the
    // name.
    showPreview(imgSkin, nomeArquivoSkin.empty() ? nullptr : Resources::load<Texture>(caminhoArquivoSkin));
}

void cenaEscolhaSkin::clicouCenaSkinDaPasta() { Scenes::load(MenuScene::kFolderLivery); }

void cenaEscolhaSkin::storeLivery(const std::string& name) {
    QenPrefs::SetString("skin", name);
    // Makes cenaEscolhaOnibus open this scene next time rather than the folder one.
    QenPrefs::SetInt("usarSkinEmbutida", 1);
}

} // namespace vantor

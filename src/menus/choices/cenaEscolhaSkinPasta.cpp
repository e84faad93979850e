/*
 * Lists the pictures in the bus's own livery folder, previews the selected one and copies pictures
 * from the gallery into that folder. The folder's path, set in onCreate, is the shared state: it
 * is either empty or ends in a slash, and the methods that list, read or write check for empty
 * first. A refresh or an import rebuilds the list and then the preview, in that order.
 */
#include "menus/choices/cenaEscolhaSkinPasta.h"

#include "core/PictureFile.h"
#include "core/QenPrefs.h"
#include "core/UnusableFile.h"
#include "core/VantorConstantes.h"
#include "menus/MenuScene.h"
#include "menus/gallery/OpenGalleryPlugin.h"
#include "menus/gallery/PictureFiles.h"
#include "platform/engine/Host.h"
#include "platform/files/Files.h"
#include "platform/files/Log.h"
#include "platform/files/Picture.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"

#include <algorithm>

namespace vantor {

void cenaEscolhaSkinPasta::onCreate() {
    readChosenBus();
    // A name that is not plain leaves the path empty, which turns off listing, previewing and
    // importing.
    if (Files::isPlainName(nomeDoBus)) {
        pastaDaSkinNoAparelho = Files::dataFolder() + "/skins/" + nomeDoBus + "/";
        Files::createFolders(pastaDaSkinNoAparelho);
    }
    if (txtPastaSkinAparelho) txtPastaSkinAparelho->text = pastaDaSkinNoAparelho;
    clicouAtualizaSkinsDaPasta();
}

std::vector<std::string> cenaEscolhaSkinPasta::listPictures() const {
    if (pastaDaSkinNoAparelho.empty()) return {};
    std::vector<std::string> names = Files::listFiles(pastaDaSkinNoAparelho, ".jpg");
    // The ".png" names follow all the ".jpg" ones, whatever their alphabetical order. Moving them
    // is fine, as the vector looped over is a temporary.
    for (std::string& name : Files::listFiles(pastaDaSkinNoAparelho, ".png")) names.push_back(std::move(name));
    return names;
}

void cenaEscolhaSkinPasta::clicouAtualizaSkinsDaPasta() {
    replaceOptions(*listaEscolhaSkin, listPictures());
    listaSkinsTrocouAtualizaVisualizacao();
}

void cenaEscolhaSkinPasta::listaSkinsTrocouAtualizaVisualizacao() {
    nomeArquivoSkin = textoNomeSkin->text;
    caminhoArquivoSkin = pastaDaSkinNoAparelho + nomeArquivoSkin;
    puxaSkinDoArquivo();
}

void cenaEscolhaSkinPasta::puxaSkinDoArquivo() {
    // The static member keeps its own hold on the texture besides the preview's, until another
    // selection replaces it or onDestroy clears it.
    load_s01_texture = pictureNamed(nomeArquivoSkin);
    showPreview(imgSkin, load_s01_texture);
}

TexturePtr cenaEscolhaSkinPasta::pictureNamed(const std::string& name) const {
    if (pastaDaSkinNoAparelho.empty() || name.empty()) return nullptr;
    // Drops the trailing slash: ".../skins/zok/" becomes ".../skins/zok". The test above ensures
    // that there is a character to drop.
    const std::string folder = pastaDaSkinNoAparelho.substr(0, pastaDaSkinNoAparelho.size() - 1);
    return findPictureFile(folder, name, kLiveryPictureLeftOut, IfMissing::Quiet);
}

void cenaEscolhaSkinPasta::clicouPegarDaGaleria() {
    // The purpose and the receiving object are set before the gallery is opened, so that the
    // picked file can come back to this scene.
    scriptGaleria->tipoGaleriaPegarImagem = OpenGalleryPlugin::kForLivery;
    scriptGaleria->objComScriptPasta = this;
    scriptGaleria->OnClickOpenGalleryCamera(false);
}

void cenaEscolhaSkinPasta::escolheuImagemDaGaleria(const std::string& filePath) {
    Log::info("Escolheu o arquivo {}", filePath);
    std::string problem;
    const std::optional<Picture> picture = Picture::load(filePath, &problem);
    // Logged before the folder is checked, so an unreadable picture is reported even when there is
    // no folder to import into.
    if (!picture) logUnusableFile(Log::Level::Error, kPictureRefused, filePath, problem);
    if (!picture || pastaDaSkinNoAparelho.empty()) return;
    // Named after the local time and always ".png", whatever the name or type of the picked file.
    const std::string name = Time::localTime().stamp() + ".png";
    if (!savePicture(*picture, pastaDaSkinNoAparelho + name)) return;
    // The folder is listed again after saving, and the same vector fills the list and gives the
    // index. With two ".jpg" files and no other ".png", the new picture gets index 2.
    const std::vector<std::string> names = listPictures();
    replaceOptions(*listaEscolhaSkin, names);
    listaEscolhaSkin->setIndex(int(std::ranges::find(names, name) - names.begin()));
    listaSkinsTrocouAtualizaVisualizacao();
}

void cenaEscolhaSkinPasta::clicouCenaSkinEmbutida() { Scenes::load(MenuScene::kLivery); }

void cenaEscolhaSkinPasta::clicouAjuda() { Host::openLink(VantorConstantes::all().siteAjudaSkins); }

void cenaEscolhaSkinPasta::storeLivery(const std::string& name) {
    QenPrefs::SetString("skinDaPasta", name);
    // With 0 stored, cenaEscolhaOnibus opens this scene after the next choice of a bus.
    QenPrefs::SetInt("usarSkinEmbutida", 0);
}

} // namespace vantor

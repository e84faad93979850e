#include "menus/gallery/cenaModLetreiro.h"

#include "core/VantorConstantes.h"
#include "menus/MenuScene.h"
#include "menus/gallery/OpenGalleryPlugin.h"
#include "menus/gallery/PictureFiles.h"
#include "platform/engine/Host.h"
#include "platform/files/Files.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"

namespace vantor {

void cenaModLetreiro::onCreate() {
    pastaLetreiroNoAparelho = Files::dataFolder() + "/dest/";
    Files::createFolders(pastaLetreiroNoAparelho);
    txtPastaMods->text = pastaLetreiroNoAparelho;
}

void cenaModLetreiro::onFrame() {
    if (MenuScene::keyReleased(Key::Escape)) clicouVolar();
}

Image& cenaModLetreiro::imageOf(int slot) const {
    const Ref<Image> images[kSlots]{img1, img2, img3};
    return *images[slot - 1];
}

void cenaModLetreiro::readChosenId() { caminhoImgDaVez = pastaLetreiroNoAparelho + textoDropDown->text + "/"; }

void cenaModLetreiro::AtualizaImagensDaPasta() {
    readChosenId();
    for (int slot = 1; slot <= kSlots; ++slot) CarregaImagemNaLista(fileOf(slot), slot);
}

void cenaModLetreiro::CarregaImagemNaLista(const std::string& path, int slot) {
    Image& image = imageOf(slot);
    image.texture = loadPicture(path);
    image.setEnabled(image.texture != nullptr);
    Resources::releaseUnused();
}

void cenaModLetreiro::pickFor(int slot) {
    imgDaVez = slot;
    scriptGaleria->tipoGaleriaPegarImagem = OpenGalleryPlugin::kForSign;
    scriptGaleria->objComScritModLetreiro = this;
    scriptGaleria->OnClickOpenGalleryCamera(false);
}

void cenaModLetreiro::escolheuImagemDaGaleria(const std::string& path) {
    if (imgDaVez >= 1 && imgDaVez <= kSlots) CarregaImagemNaLista(path, imgDaVez);
}

void cenaModLetreiro::SalvaImagensNaPasta() {
    readChosenId();
    Files::createFolders(caminhoImgDaVez);
    for (int slot = 1; slot <= kSlots; ++slot)
        if (const TexturePtr& texture = imageOf(slot).texture) savePicture(texture->picture(), fileOf(slot));
}

void cenaModLetreiro::AvancaLista(int i) { listaEscolhaLetreiro->setIndex(listaEscolhaLetreiro->index() + i); }

void cenaModLetreiro::clicouVolar() { Scenes::load(MenuScene::kMods); }

void cenaModLetreiro::clicouAjuda() { Host::openLink(VantorConstantes::all().siteAjudaLetreiros); }

} // namespace vantor

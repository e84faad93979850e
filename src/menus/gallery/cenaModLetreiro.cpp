/*
 * Edits the three pictures of a destination sign. The id chosen in the dropdown gives the folder,
 * and each slot is a file in it named by its number, such as 2.png. Picked pictures are only shown
 * at first: they live in the image widgets until SalvaImagensNaPasta writes them out. Loading and
 * saving both read the id again, so saving goes to the sign selected at that moment.
 */
#include "menus/gallery/cenaModLetreiro.h"

#include "core/PictureFile.h"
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

// Slots count from 1 to kSlots, and callers must stay in that range.
Image& cenaModLetreiro::imageOf(int slot) const {
    const Ref<Image> images[kSlots]{img1, img2, img3};
    return *images[slot - 1];
}

// The closing slash is part of the path: fileOf appends the slot straight to it, and
// AtualizaImagensDaPasta cuts it off for the search.
void cenaModLetreiro::readChosenId() { caminhoImgDaVez = pastaLetreiroNoAparelho + textoDropDown->text + "/"; }

void cenaModLetreiro::AtualizaImagensDaPasta() {
    readChosenId();
    // A sign that has not been made yet has no pictures, which is no fault.
    const std::string folder = caminhoImgDaVez.substr(0, caminhoImgDaVez.size() - 1);
    for (int slot = 1; slot <= kSlots; ++slot)
        showPicture(slot,
                    findPictureFile(folder, Files::fileName(fileOf(slot)), kSignPictureLeftOut, IfMissing::Quiet));
}

void cenaModLetreiro::CarregaImagemNaLista(const std::string& path, int slot) {
    showPicture(slot, loadPictureFile(path));
}

// A null picture clears the slot and disables its image.
void cenaModLetreiro::showPicture(int slot, TexturePtr picture) {
    Image& image = imageOf(slot);
    image.texture = std::move(picture);
    image.setEnabled(image.texture != nullptr);
    Resources::releaseUnused();
}

void cenaModLetreiro::pickFor(int slot) {
    // The answer brings only a path, so the slot must be noted before the picker opens.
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
    // An empty slot is skipped, and a file already stored for it stays.
    for (int slot = 1; slot <= kSlots; ++slot)
        if (const TexturePtr& texture = imageOf(slot).texture) savePicture(texture->picture(), fileOf(slot));
}

void cenaModLetreiro::AvancaLista(int i) { listaEscolhaLetreiro->setIndex(listaEscolhaLetreiro->index() + i); }

void cenaModLetreiro::clicouVolar() { Scenes::load(MenuScene::kMods); }

void cenaModLetreiro::clicouAjuda() { Host::openLink(VantorConstantes::all().siteAjudaLetreiros); }

} // namespace vantor

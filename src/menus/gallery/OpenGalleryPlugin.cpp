/*
 * Opens the picture picker in the player's language and hands the chosen path to the livery or
 * sign scene that was set beforehand.
 */
#include "menus/gallery/OpenGalleryPlugin.h"

#include "menus/choices/cenaEscolhaSkinPasta.h"
#include "menus/gallery/cenaModLetreiro.h"
#include "menus/translation/SceneTranslation.h"
#include "platform/ui/tools/PicturePicker.h"

namespace vantor {

void OpenGalleryPlugin::OnClickOpenGalleryCamera(bool /*isCam*/) {
    // The picker may answer after this component is gone, so the callback holds a Ref and tests it
    // first.
    const auto answer = [self = Ref<OpenGalleryPlugin>(this)](const std::string& path) {
        if (self) self->OnPhotoPick(path);
    };
    PicturePicker::open(answer, {.title = inLanguage("Escolha uma imagem", "Choose a picture"),
                                 .choose = inLanguage("Escolher", "Choose"),
                                 .cancel = inLanguage("Cancelar", "Cancel")});
}

void OpenGalleryPlugin::OnPhotoPick(const std::string& filePath) {
    // A path without a matching target is dropped silently.
    if (tipoGaleriaPegarImagem == kForSign && objComScritModLetreiro) {
        objComScritModLetreiro->escolheuImagemDaGaleria(filePath);
    } else if (tipoGaleriaPegarImagem == kForLivery && objComScriptPasta) {
        objComScriptPasta->escolheuImagemDaGaleria(filePath);
    }
}

} // namespace vantor

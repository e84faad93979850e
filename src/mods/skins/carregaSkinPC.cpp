/*
 * Paints its renderers with the player's picture file at the start, then lets two keys replace it
 * with built-in pictures. Both ways go through paint, which changes the texture alone and keeps
 * the old one when the picture is null.
 */
#include "mods/skins/carregaSkinPC.h"

#include "core/PictureFile.h"
#include "platform/files/Files.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace vantor {

void carregaSkinPC::onStart() {
    // The picture is the player's to add, so only one that is there and cannot be used is worth a line.
    paint(findPictureFile(Files::dataFolder() + "/skins", nomeDaTextura, kLiveryPictureLeftOut, IfMissing::Quiet, {}));
}

void carregaSkinPC::onFrame() {
    if (Input::released(Key::PageUp)) AlteraTexturaEmbutida(1);
    if (Input::released(Key::PageDown)) AlteraTexturaEmbutida(-1);
}

void carregaSkinPC::AlteraTexturaEmbutida(int maisOuMenos) {
    if (texturasEmbutidas.empty()) return;
    texturaEmbutidaAtual += maisOuMenos;
    // Past either end it goes to the first picture: of three, 2 + 1 gives 0, and so does 0 - 1.
    // This also catches an index set out of range from outside.
    if (texturaEmbutidaAtual < 0 || texturaEmbutidaAtual >= int(texturasEmbutidas.size())) texturaEmbutidaAtual = 0;
    paint(texturasEmbutidas[texturaEmbutidaAtual]);
}

TexturePtr carregaSkinPC::CarregaTextura(const std::string& filePath) {
    return Files::isFile(filePath) ? loadPictureFile(filePath, kPictureRefused, {}) : nullptr;
}

void carregaSkinPC::paint(const TexturePtr& picture) {
    for (const auto& renderer : pecasPraMudarSkin) {
        if (renderer && picture) renderer->material().texture = picture;
    }
}

} // namespace vantor

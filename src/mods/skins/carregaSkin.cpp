/*
 * Reads the bus and livery names from the settings once, at the start, then finds a picture for
 * the body and, with usarTrailer1, another for the rear section. AlteraSkinDoBusao picks between
 * the game's liveries and the player's folder, and both ways end in paint. A lookup that finds
 * nothing yields null, which paint ignores, so body and rear can succeed or fail separately.
 */
#include "mods/skins/carregaSkin.h"

#include "core/PictureFile.h"
#include "core/QENCONTROL.h"
#include "core/QenPrefs.h"
#include "platform/files/Files.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"

namespace vantor {

namespace {

const std::string kRearPrefix = "t1_";

/// With no picture the body keeps its look.
void paint(const std::vector<Ref<Renderer>>& body, const TexturePtr& picture, bool glossy) {
    if (!picture) return;
    for (const auto& renderer : body) {
        if (!renderer) continue;
        Material& material = renderer->material();
        material.texture = picture;
        material.shader = glossy ? Shader::Glossy : Shader::Lit;
        material.metallic = 0;
        material.glossiness = 1;
    }
}

} // namespace

void carregaSkin::onStart() {
    nomeDoOnibus = QenPrefs::GetString("bus", "zok");
    nomeDaTextura = QenPrefs::GetString("skin", kUnsetLivery);
    arquivoDaSkinNoAparelho = QenPrefs::GetString("skinDaPasta", kUnsetFolderLivery);
    AlteraSkinDoBusao();
}

void carregaSkin::AlteraSkinDoBusao() {
    // Read again at each call, unlike the names, which stay as onStart or other code left them.
    if (QenPrefs::isOn("usarSkinEmbutida", true)) {
        AlteraSkinEmbutida();
    } else {
        AlteraSkinDaPasta();
    }
}

void carregaSkin::AlteraSkinEmbutida() {
    paint(pecasPraMudarSkin, builtInLivery(nomeDaTextura), QENCONTROL::usarReflexos);
    // The rear picture sits beside the main one under a prefixed name: "default" becomes
    // "t1_default".
    if (usarTrailer1) paint(pecasPraMudarSkinT1, builtInLivery(kRearPrefix + nomeDaTextura), QENCONTROL::usarReflexos);
}

void carregaSkin::AlteraSkinDaPasta() {
    paint(pecasPraMudarSkin, folderLivery(arquivoDaSkinNoAparelho), QENCONTROL::usarReflexos);
    if (usarTrailer1)
        paint(pecasPraMudarSkinT1, folderLivery(kRearPrefix + arquivoDaSkinNoAparelho), QENCONTROL::usarReflexos);
}

void carregaSkin::AlteraSkinDemonstracao(const TexturePtr& texturaDemo) { paint(pecasPraMudarSkin, texturaDemo, true); }

TexturePtr carregaSkin::builtInLivery(const std::string& name) const {
    // Both names become parts of a resource path, such as "onibus/zok/skins/default", so one that
    // is not a plain name is refused before the path is built.
    if (!Files::isPlainName(nomeDoOnibus) || !Files::isPlainName(name)) return nullptr;
    return Resources::load<Texture>("onibus/" + nomeDoOnibus + "/skins/" + name);
}

TexturePtr carregaSkin::folderLivery(const std::string& file) const {
    return findPictureFile(Files::dataFolder() + "/skins", nomeDoOnibus + "/" + file, kLiveryPictureLeftOut);
}

} // namespace vantor

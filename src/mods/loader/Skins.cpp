// The livery: up to ten pictures, each for the model objects that name its slot.
#include "core/PictureFile.h"
#include "core/UnusableFile.h"
#include "mods/loader/CarregaModBusV1.h"
#include "mods/loader/MeshTag.h"
#include "platform/files/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace vantor {
namespace {

// The order is that of skins_, as AjeitaSkin uses one index for both: slot 0 is skin001, and slot
// 9 is skin010, whose short tag is SK0.
constexpr MeshTag kSkinTags[] = {{"SK1", "_skin001_"}, {"SK2", "_skin002_"}, {"SK3", "_skin003_"}, {"SK4", "_skin004_"},
                                 {"SK5", "_skin005_"}, {"SK6", "_skin006_"}, {"SK7", "_skin007_"}, {"SK8", "_skin008_"},
                                 {"SK9", "_skin009_"}, {"SK0", "_skin010_"}};

} // namespace

void CarregaModBusV1::loadSkins(const std::string& arqSkinDaPasta) {
    const std::string path = skinsFolder_ + arqSkinDaPasta;
    Log::info("Tentando carregar skins: {}", path);
    // A player who chose no livery has the name that never exists.
    const bool chosen = arqSkinDaPasta != ModSection::zzz;
    const ModIni file(chosen ? std::optional(path) : std::nullopt, "Livery left out: ");
    if (!file) return;
    Log::info("Carregando skins: {}", path);
    const ModSection slots = file["skin"];
    // Slots count from 0 and keys from 1, padded to three digits: slot 0 reads skin001, slot 9
    // skin010. A slot whose key gives no path is left as it was, while a picture that fails to
    // load makes it null.
    for (std::size_t slot = 0; slot < skins_.size(); ++slot) {
        if (const auto picture = slots.path(skinsFolder_, fmt::format("skin{:03}", slot + 1)))
            skins_[slot] = CarregaSkinAgora(*picture);
    }
}

// Gives null both when the file is not found and when the picture cannot be loaded; callers need
// no other check.
TexturePtr CarregaModBusV1::CarregaSkinAgora(const std::string& nomeArquivo) {
    const auto file = findModFile(nomeArquivo, kLiveryPictureLeftOut);
    const TexturePtr textura = file ? loadPictureFile(*file) : nullptr;
    if (!textura) return nullptr;
    textura->name = Files::stem(*file);
    Log::info("Skin carregada: {} - {}", textura->name, nomeArquivo);
    return textura;
}

void CarregaModBusV1::AjeitaSkin(Object& modelo) const {
    // Tags are looked for in the name of the object that carries the renderer, not in its parents'
    // names.
    for (const auto& renderer : modelo.getAllInChildren<Renderer>()) {
        for (std::size_t slot = 0; slot < skins_.size(); ++slot) {
            // An empty slot leaves the model's own texture in place. There is no break, so when a
            // name holds the tags of two filled slots, the higher slot wins.
            if (skins_[slot] && kSkinTags[slot].isIn(renderer->object().name()))
                renderer->material().texture = skins_[slot];
        }
    }
}

} // namespace vantor

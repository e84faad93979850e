/*
 * Finds and decodes the pictures in one livery folder. The map's name comes from the settings, the
 * sector and model from the caller; together they give the folder, whose picture paths are listed
 * first and then loaded one by one. An empty result is normal, and callers must expect it.
 */
#include "traffic/liveries/LiveryFiles.h"

#include "core/PictureFile.h"
#include "core/QenPrefs.h"
#include "platform/files/Files.h"
#include "platform/files/Log.h"
#include "platform/render/Texture.h"

namespace vantor {
namespace {

std::vector<std::string> PegaTodasAsImgsDaPasta(const std::string& folder) {
    if (!Files::isFolder(folder)) {
        Log::info("Tentando criar a pasta {}", folder);
        Files::createFolders(folder);
    }
    std::vector<std::string> paths;
    // One pass for each suffix puts the .jpg files ahead of the .png files in the result.
    for (const char* suffix : {".jpg", ".png"}) {
        for (const std::string& name : Files::listFiles(folder, suffix)) paths.push_back(folder + "/" + name);
    }
    return paths;
}

std::vector<TexturePtr> CarregaTodasEssasImagens(const std::vector<std::string>& paths) {
    std::vector<TexturePtr> textures;
    for (const std::string& path : paths) {
        if (TexturePtr texture = loadPictureFile(path, "Falhou carregar a skin "))
            textures.push_back(std::move(texture));
    }
    return textures;
}

} // namespace

std::vector<TexturePtr> loadSectorLiveries(int sector, const std::string& model) {
    const std::string map = QenPrefs::GetString("mapa", "Valverde");
    // Both names become folders in a path that may get created, so a name that is not plain ends
    // the call before the disk is touched. For map "Valverde", sector 2 and model "zok" the path
    // ends in skinsAI/Valverde/2/zok.
    if (!Files::isPlainName(map) || !Files::isPlainName(model)) {
        Log::error("falhou mods de skin no carregamento");
        return {};
    }
    const std::string folder = fmt::format("{}/skinsAI/{}/{}/{}", Files::dataFolder(), map, sector, model);
    return CarregaTodasEssasImagens(PegaTodasAsImgsDaPasta(folder));
}

} // namespace vantor

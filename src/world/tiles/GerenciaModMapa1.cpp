/*
 * Builds one tile out of 3DS files in a fixed folder layout: the map's textures in one folder,
 * each tile's models in a folder with the tile's name.
 */
#include "world/tiles/GerenciaModMapa1.h"

#include "core/VantorPaths.h"
#include "mods/models/_3DSReader.h"
#include "platform/files/Files.h"
#include "platform/files/Log.h"
#include "world/tiles/GerenciaTiles.h"

namespace vantor {

void GerenciaModMapa1::onCreate() {
    // Set first, since CarregaTile starts importing at once.
    _3DSReader::TexturePath = VantorPaths::pastaModsMapas + nomeDoMapa + "/textures/";
    CarregaTile(tileInicial);
}

// GerenciaTiles::onCreate clears this flag, so setting it in onCreate here could be undone.
void GerenciaModMapa1::onStart() { GerenciaTiles::jaCarregouCenaInicial = true; }

void GerenciaModMapa1::CarregaTile(const std::string& nomeTile) {
    Object& root = Object::create(nomeTile);
    root.addChild("Entrypoints").addChild("TREINAMENTO");
    for (const std::string& path :
         PegaTodos3DSDaPasta(VantorPaths::pastaModsMapas + nomeDoMapa + "/tiles/" + nomeTile + "/")) {
        // A file that fails with a runtime error is logged, and the others still load.
        try {
            _3DSReader::Import3DS(path).setParent(root);
        } catch (const std::runtime_error& error) {
            Log::error("Falhou ao carregar o 3d do mapa {}: {}", path, error.what());
        }
    }
}

std::vector<std::string> GerenciaModMapa1::PegaTodos3DSDaPasta(const std::string& caminho) {
    std::vector<std::string> paths = Files::listFiles(caminho, ".3ds");
    // The folder is put straight in front of the file name, so it must end in a slash.
    for (std::string& path : paths) path.insert(0, caminho);
    return paths;
}

} // namespace vantor

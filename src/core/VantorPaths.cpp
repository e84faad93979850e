/*
 * Sets the static data and mod folders when the component is created, making the mod folders if
 * they are absent, and resolves paths against them. Both lookups go through lookUp; findFile
 * merely drops the reason for a failure.
 */
#include "core/VantorPaths.h"

#include "platform/files/Files.h"
#include "platform/files/Log.h"

namespace vantor {

void VantorPaths::onCreate() {
    AssociaPastaDados();
    AssociaPastaMods();
    Log::info("Pasta de dados: {}", pastaDados);
    Log::info("Pasta de mods: {}", pastaMods);
}

std::string VantorPaths::AssociaPastaDados() {
    pastaDados = Files::dataFolder();
    return pastaDados;
}

std::string VantorPaths::AssociaPastaMods() {
    pastaMods = Files::dataFolder();
    pastaModsBuses = pastaMods + "/buses/";
    TentaCriarPasta(pastaModsBuses);
    pastaModsMapas = pastaMods + "/maps/";
    TentaCriarPasta(pastaModsMapas);
    return pastaMods;
}

void VantorPaths::TentaCriarPasta(const std::string& path) {
    if (Files::isFolder(path)) return;
    Log::info("Tentando criar a pasta {}", path);
    if (!Files::createFolders(path)) Log::error("ERRO AO CRIAR A PASTA {}!", path);
}

std::string VantorPaths::objBusFolder() { return Files::dataFolder() + "/mod/"; }

std::optional<std::string> VantorPaths::findFile(const std::string& path) {
    Files::Lookup file = lookUp(path);
    return file ? std::optional(std::move(file.path)) : std::nullopt;
}

Files::Lookup VantorPaths::lookUp(const std::string& path) {
    // The base goes without its final slash, apart from the rest: "/d/buses/a/b.png" under
    // "/d/buses/" is looked up as "/d/buses" and "a/b.png".
    for (const std::string& base : {pastaModsBuses, pastaModsMapas, objBusFolder()})
        if (!base.empty() && path.starts_with(base))
            return Files::lookUp(base.substr(0, base.size() - 1), path.substr(base.size()));
    return Files::lookUp(path);
}

} // namespace vantor

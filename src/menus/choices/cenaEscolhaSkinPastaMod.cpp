/*
 * Finds the livery folder named in the chosen mod's ".ini" file and lists the ".txt" files in it.
 * The mod comes from "onibusDaPasta", stored by the scene before; if its file cannot be found, the
 * scene logs an error and goes home.
 */
#include "menus/choices/cenaEscolhaSkinPastaMod.h"

#include "core/QenPrefs.h"
#include "core/VantorPaths.h"
#include "platform/files/Files.h"
#include "platform/files/IniFile.h"
#include "platform/files/Log.h"

namespace vantor {
namespace {

std::string busModsFolder() { return VantorPaths::pastaMods + "/buses"; }

} // namespace

void cenaEscolhaSkinPastaMod::onCreate() {
    const std::string mod = QenPrefs::GetString("onibusDaPasta", "zzz");
    busFile = busModsFolder() + "/" + mod;
    const auto found = Files::resolve(busModsFolder(), mod);
    if (!found) {
        Log::error("Mod inexistente! {}", busFile);
        MenuScene::goHome();
        // Leaves before the file is read, so skinsFolder_ stays empty and no list is filled.
        return;
    }
    IniFile file;
    file.open(*found);
    // With baseDir "abc" and no "skins" entry, this gives "abc/skins", relative to the folder of
    // the bus mods.
    skinsFolder_ = file.readString("config", "baseDir", "zzz") + "/" + file.readString("folders", "skins", "skins");
    pastaDaSkinNoAparelho = busModsFolder() + "/" + skinsFolder_ + "/";
    if (txtPasta) txtPasta->text = pastaDaSkinNoAparelho;
    clicouAtualizaSkinsDaPasta();
}

void cenaEscolhaSkinPastaMod::clicouAtualizaSkinsDaPasta() {
    // The relative folder comes from the mod's own text, so it is resolved against the bus mods
    // folder at each refresh. If that fails, the list is emptied.
    const auto folder = Files::resolveFolder(busModsFolder(), skinsFolder_);
    replaceOptions(*listaEscolhaSkin, folder ? Files::listFiles(*folder, ".txt") : std::vector<std::string>());
    listaSkinsTrocouAtualizaVisualizacao();
}

void cenaEscolhaSkinPastaMod::listaSkinsTrocouAtualizaVisualizacao() {
    nomeDaSkinEscolhida = textoNomeSkin->text;
    caminhoCompletoDaSkin = pastaDaSkinNoAparelho + nomeDaSkinEscolhida;
}

void cenaEscolhaSkinPastaMod::storeLivery(const std::string& name) { QenPrefs::SetString("skinDoMod", name); }

} // namespace vantor

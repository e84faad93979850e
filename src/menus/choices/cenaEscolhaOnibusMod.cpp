/*
 * Lists the ".ini" files in the folder of bus mods and stores the chosen file name under
 * "onibusDaPasta", where the mod livery scene finds it. The folder is created if need be, and the
 * list can be refreshed while the scene is open.
 */
#include "menus/choices/cenaEscolhaOnibusMod.h"

#include "core/QenPrefs.h"
#include "core/VantorConstantes.h"
#include "core/VantorPaths.h"
#include "platform/engine/Host.h"
#include "platform/files/Files.h"
#include "platform/files/Log.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"

namespace vantor {

SettingLinks cenaEscolhaOnibusMod::settings() const {
    return {
        {usarCambioManual, "usarCambioManual", false},
        {usarEmbreagem, "usarEmbreagem", false},
        {carregarConsoleDebug, "carregarConsoleDebug", false},
    };
}

void cenaEscolhaOnibusMod::onCreate() {
    showSettings(settings());
    switchOffAndHide(*usarEmbreagem);
    // Set before the refresh below, which lists this folder and builds the mod's path from it.
    pastaDosMods = VantorPaths::pastaModsBuses;
    if (txtPasta) txtPasta->text = pastaDosMods;
    Files::createFolders(pastaDosMods);
    clicouAtualizaListaDaPasta();
}

void cenaEscolhaOnibusMod::clicouAtualizaListaDaPasta() {
    replaceOptions(*listaEscolhaBus, Files::listFiles(pastaDosMods, ".ini"));
    listaTrocouAtualizaVisualizacao();
    Resources::releaseUnused();
}

void cenaEscolhaOnibusMod::listaTrocouAtualizaVisualizacao() {
    nomeDoMod = textoNomeBus->text;
    // No separator is added, so the folder's path has to end in one.
    caminhoCompletoDoMod = pastaDosMods + nomeDoMod;
}

void cenaEscolhaOnibusMod::SalvaBusModEVaiPraSkin() {
    QenPrefs::SetInt("loadSaveGame", 0);
    Log::info("{}", nomeDoMod);
    nomeDoMod = textoNomeBus->text;
    // The flag is raised only along with a stored name. With an empty list, both preferences stay
    // as they were.
    if (storeChoice("onibusDaPasta", nomeDoMod)) QenPrefs::SetInt("usarModBus", 1);
    storeSettings(settings());
    QenPrefs::Save();
    Scenes::load(MenuScene::kModLivery);
}

void cenaEscolhaOnibusMod::clicouAjuda() { Host::openLink(VantorConstantes::modsLink()); }

} // namespace vantor

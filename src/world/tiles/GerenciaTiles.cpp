/*
 * Starts a tiled map and keeps the static state that the tile code shares. onCreate reads the
 * options, resets that state and starts a routine that restores a savegame or loads the start
 * tile. Tile names become scene names through sceneOf, so nomeDoMapa must be set before a tile is
 * loaded. jaCarregouCenaInicial turns true once the start tile has arrived, and FloatingOrigin
 * asks for no shift before that.
 */
#include "world/tiles/GerenciaTiles.h"

#include "core/GerenciaSaveGames.h"
#include "core/QENCONTROL.h"
#include "core/QenPrefs.h"
#include "platform/files/Log.h"
#include "platform/render/Environment.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/TaskQueue.h"
#include "world/tiles/TileLoad.h"
#include "world/tiles/TripStart.h"

#include <algorithm>

namespace vantor {

bool GerenciaTiles::ChecaSeJaTemCenaNaLista(const std::string& nomeDaCena) {
    return std::ranges::find(listaDeCenas, nomeDaCena) != listaDeCenas.end();
}

bool GerenciaTiles::ChecaSeJaTaCarregada(const std::string& nomeDaCena) {
    return Scenes::isLoaded(sceneOf(nomeDaCena)) || ChecaSeJaTemCenaNaLista(nomeDaCena);
}

void GerenciaTiles::Loga(const std::string& text) {
    textoStatusTiles = text;
    Log::info("{}", text);
}

void GerenciaTiles::refreshLighting() {
    TaskQueue::post(QENCONTROL::AtualizaLuzesDaRua);
    environment().refreshAmbient();
}

Routine GerenciaTiles::CarregaCenaInicial() {
    nomeDoMapa = QenPrefs::GetString("mapa", "Valverde");
    const std::string name = QenPrefs::GetString("tileQueTemOEntryPoint", "0x0");
    TileLoad load(name);
    co_await load.run();
    if (!load.tile()) {
        Log::error("falhou {} - Nao achou o obj dela!", name);
        giveUpTheTrip();
        co_return;
    }
    Log::info("Carregou ok {}", name);
    // Physics gets one step with the new tile before the flag below lets others go ahead.
    co_await physicsStep();
    jaCarregouCenaInicial = true;
    refreshLighting();
    load.keep();
    textoStatusTiles = "Carregou: " + name;
}

void GerenciaTiles::onCreate() {
    carregarDetalhes1 = QenPrefs::isOn("usarDetalhesExtras1", 0);
    carregarTilesContinuamente = QENCONTROL::ehRodoviario || QenPrefs::isOn("carregarTilesContinuamente", 1);
    // These statics may still hold the last map's values and must be reset before a load starts.
    listaDeCenas.clear();
    contadorCenasCarregando = 0;
    jaCarregouCenaInicial = false;
    // Left only after the resets, which a map mod needs as well.
    if (ehModMapa) return;

    loadSaveGame = QenPrefs::isOn("loadSaveGame", 0);
    startRoutine(loadSaveGame ? GerenciaSaveGames::LoadSaveGame() : CarregaCenaInicial());
}

// The flag is static and would otherwise stay set after this map is gone.
void GerenciaTiles::onDestroy() { loadSaveGame = false; }

} // namespace vantor

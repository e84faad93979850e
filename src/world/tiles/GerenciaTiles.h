#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace vantor {

/// Makes a map scene a tiled map: loads its start tile, or a savegame's tiles, and holds the state of streaming.
class GerenciaTiles : public Component {
public:
    static inline bool loadSaveGame = false;               ///< This trip was restored from a savegame.
    static inline bool carregarTilesContinuamente = false; ///< Edge triggers watch the camera, not the bus's touch.
    static inline int contadorCenasCarregando = 0;
    static inline std::vector<std::string> listaDeCenas; ///< Tile and detail names, loaded or on their way.
    static inline std::string nomeDoMapa = "Valverde";
    static inline float distPraMover = 3000;
    static inline float distPraDesativar = 3101;
    static inline float distPraAtivar = 2122;
    static inline bool jaCarregouCenaInicial = false;
    static inline std::string textoStatusTiles;
    static inline bool carregarDetalhes1 = false;

    bool ehModMapa = false; ///< The map-mod loader brings the start tile instead.

    static std::string sceneOf(const std::string& tileName) { return nomeDoMapa + "_" + tileName; }
    static bool ChecaSeJaTemCenaNaLista(const std::string& nomeDaCena);
    /// Also true while the tile is still loading.
    static bool ChecaSeJaTaCarregada(const std::string& nomeDaCena);
    static void Loga(const std::string& text);
    static Routine CarregaCenaInicial();
    /// Brings street lamps and ambient light up to date after scenery has arrived.
    static void refreshLighting();

private:
    void onCreate() override;
    void onDestroy() override;
};

} // namespace vantor

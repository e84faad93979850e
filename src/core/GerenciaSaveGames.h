#pragma once

#include "platform/scene/Object.h"

#include <string>

namespace vantor {

class IniFile;

/// Saves and restores a trip on a tiled map. The caller starts these routines on a component of its own.
class GerenciaSaveGames {
public:
    static constexpr std::string_view strSec = "savegame";
    /// Where the last restore wants the bus.
    static inline Ref<Object> transformEntryPointDinamico;

    /// `nomeDoSave` is a file name such as "1.txt".
    static Routine SaveSaveGame(std::string nomeDoSave, bool mostrarConfirmacao);
    /// Restores the file that the setting "arqSaveGame" names. Without that file the trip begins at its start tile.
    static Routine LoadSaveGame();

    static std::string folder(); ///< Ends with "/".
    static std::string slotPath(int slot) { return folder() + std::to_string(slot) + ".txt"; }

    /// What a slot holds, as its button and a click on it tell the player.
    struct Slot {
        bool empty = false;
        std::string map;     ///< Whatever the file names, when it is a savegame.
        std::string problem; ///< In the player's language, when the slot holds no trip that can start.
    };
    static Slot inspect(int slot);
    /// Reads a savegame into `file`. False for one that is not there or cannot be read, after a line that says why.
    static bool openSaved(IniFile& file, const std::string& path);
};

} // namespace vantor

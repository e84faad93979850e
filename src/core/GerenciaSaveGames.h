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
    /// Reads a savegame into `file`. False for one that is not there or cannot be read, after a line that says why.
    static bool openSaved(IniFile& file, const std::string& path);
};

} // namespace vantor

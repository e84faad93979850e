#pragma once

#include "platform/scene/Object.h"

namespace vantor {

class ChunkStream;

struct SMaterialEntry {
    std::string MaterialName;
    std::string DiffuseName; ///< The file of the material's colour map.
};

/// Turns a 3DS file into a root named by its path, with one child and one Renderer for each object block.
/// Paths are opened through VantorPaths::findFile. An import that fails throws std::runtime_error, which says why, and
/// leaves nothing. A file that is cut short keeps the objects that it holds whole, and the log says so.
class _3DSReader {
public:
    /// The materials of the file being read; the first of a name wins.
    static inline std::vector<SMaterialEntry> MaterialArray;
    static inline std::string TexturePath; ///< Put before each texture's file name.
    static inline bool Reorientate = true; ///< Turns the file's z-up into the game's y-up.

    static Object& Import3DS(const std::string& sFilename);
    static Object& Import3DS_C1(const std::string& sFilename);
    static Object& Import3DS_C2(const std::string& sFilename);
    /// The same from bytes in memory.
    static Object& importBytes(const std::string& rootName, std::string_view bytes);

    /// Writes an enciphered copy beside a plain file. A failure is only logged.
    static void SalvaModeloC1(const std::string& arquivoPraCoisar);
    static void SalvaModeloC2(const std::string& arquivoPraCoisar);

    static const SMaterialEntry* GetMaterial(std::string_view name);

private:
    static void ReadMain(ChunkStream& fptr, Object& parent);
    static void ReadMaterial(ChunkStream fptr);
};

} // namespace vantor

#pragma once

#include "platform/files/Files.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string>

namespace vantor {

/// Where the game keeps its data and where players put their mods. Empty until the component has been created.
class VantorPaths : public Component {
public:
    static inline std::string pastaDados;
    static inline std::string pastaMods;
    static inline std::string pastaModsBuses; ///< Ends with "/".
    static inline std::string pastaModsMapas; ///< Ends with "/".

    static std::string AssociaPastaDados();
    static std::string AssociaPastaMods();
    static void TentaCriarPasta(const std::string& path);
    static std::string objBusFolder(); ///< Holds the numbered OBJ buses. Ends with "/".

    /// Where a path really leads, if that is a file. Mods supply the tail of any path that starts in a mod folder, so
    /// it may not leave that folder; it may use backslashes and the wrong case.
    static std::optional<std::string> findFile(const std::string& path);
    /// The same, saying why a path leads to no file.
    static Files::Lookup lookUp(const std::string& path);

private:
    void onCreate() override;
};

} // namespace vantor

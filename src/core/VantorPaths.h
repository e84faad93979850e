#pragma once

#include "platform/scene/Component.h"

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

private:
    void onCreate() override;
};

} // namespace vantor

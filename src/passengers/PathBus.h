#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace vantor {

class QENCadaPortaBus;

/// A point of a path through the bus.
class PathBus : public Component {
public:
    /// Of the points at which a passenger may join an exit path.
    static constexpr std::string_view kExitTag = "PathsSaidaBus";

    bool teleportaProProximo = false;  ///< Jumps to the next point.
    bool releaseParent = false;        ///< Here the passenger has left the bus.
    bool esperaNaPortaDeSaida = false; ///< Waits here for the door below.
    Ref<QENCadaPortaBus> scriptDaPortaDeSaida;
    bool ehSaidaEsquerda = false;
};

} // namespace vantor

#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vantor {

/// Someone who rides the player's bus.
class Passageiros : public Component {
public:
    Ref<Object> meuLugarNoBusao;
    bool passageiroSentadoNoBusao = false;
    bool ehLugarAntesDaCatraca = false;
    bool vaiDescer = false; ///< Wants to get off at the next stop.
};

} // namespace vantor

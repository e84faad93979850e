#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace vantor {

// Components that a scene may carry and that do nothing.

class QENCirculoPlayerSpawnKillBus : public Component {};
class QENAI_ActivateSpawnIfInArea : public Component {};
class ReposicionaBus : public Component {};
class M : public Component {};

class LoadConfigsAndMap : public Component {
public:
    static inline std::string onibus;
    static inline std::string mapa;
    static inline std::string entrypoint;
};

} // namespace vantor

#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace vantor {

/// Builds a bus from a mod's files.
class CarregaModBusV1 : public Component {
public:
    /// `idDoBus` names the mod's main file and `arqSkinDaPasta` its livery's. Gives the bus's root, or none.
    Ref<Object> LoadBusModV1(const std::string& /*idDoBus*/, const std::string& /*arqSkinDaPasta*/) { return {}; }
};

} // namespace vantor

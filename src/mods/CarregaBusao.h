#pragma once

#include "platform/scene/Object.h"

namespace vantor {

/// The loader of the older folder buses, on the scene controller's object.
class CarregaBusao : public Component {
public:
    /// `pastaDoBusMod` holds the descriptor `pathDoBusMod` and ends with "/".
    Routine CarregaBusaoAgora(std::string pathDoBusMod, std::string pastaDoBusMod, Ref<Object> entryPoint);
};

} // namespace vantor

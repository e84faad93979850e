#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace vantor {

/// On the object "LISTADELINHAS" of a tiled map: its lines, and the tile where each one starts.
class rootListaDeLinhas : public Component {
public:
    std::vector<std::string> tdsAsLinhas;
    std::vector<std::string> tdsOsTilesDasLinhas;
};

} // namespace vantor

#pragma once

#include "platform/scene/Object.h"

namespace vantor {

/// On the object "Entrypoints" of a map without tiles: its start points, known by their names.
class rootEntrypoints : public Component {
public:
    std::vector<Ref<Object>> entrypointsFilhos;
};

} // namespace vantor

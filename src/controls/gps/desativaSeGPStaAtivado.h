#pragma once

#include "platform/scene/Object.h"

namespace vantor {

/// Removes its object as soon as it is created.
class desativaSeGPStaAtivado : public Component {
    void onCreate() override { object().destroy(); }
};

} // namespace vantor

#pragma once

#include "platform/scene/Component.h"

namespace vantor {

/// Keeps the cars that fill the parking spots.
class QENCarParkPool : public Component {
public:
    /// The bus has just been moved, so spots close to the camera may be filled too.
    static inline bool podeSpawnarPertoPqReposicionouOBus = false;
};

} // namespace vantor

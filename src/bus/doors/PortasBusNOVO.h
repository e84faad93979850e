#pragma once

#include "bus/doors/BusDoors.h"

namespace vantor {

/// Flips the doors' state from the keypad or F5 to F8 (with Shift, the left ones): no interlock, sound or movement.
class PortasBusNOVO : public Component, public BusDoors {
    void onStart() override { AtualizaListasDePortas(); }
    void onFrame() override;
};

} // namespace vantor

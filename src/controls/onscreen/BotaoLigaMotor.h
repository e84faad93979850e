#pragma once

#include "controls/onscreen/HeldButton.h"

namespace vantor {

/// The engine's start button: the ignition key, held.
class BotaoLigaMotor : public HeldButton {
public:
    static inline bool botaoLigaMotorTahApertado = false;

private:
    void PressEvent() override;
    void ReleaseEvent() override;
};

} // namespace vantor

#pragma once

#include "controls/onscreen/BotaoLigaMotor.h"

namespace vantor {

/// The engine's stop button: the ignition key together with its off modifier.
class BotaoDesligaMotor : public HeldButton {
public:
    static inline bool botaoDesligaMotorTahApertado = false;

private:
    void PressEvent() override { BotaoLigaMotor::botaoLigaMotorTahApertado = botaoDesligaMotorTahApertado = true; }
    void ReleaseEvent() override { BotaoLigaMotor::botaoLigaMotorTahApertado = botaoDesligaMotorTahApertado = false; }
};

} // namespace vantor

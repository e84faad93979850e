/*
 * Sets the shared ignition flags for the start button.
 */
#include "controls/onscreen/BotaoLigaMotor.h"

#include "controls/onscreen/BotaoDesligaMotor.h"

namespace vantor {

void BotaoLigaMotor::PressEvent() {
    botaoLigaMotorTahApertado = true;
    // A start press overrides a held stop button, which sets both flags.
    BotaoDesligaMotor::botaoDesligaMotorTahApertado = false;
}

void BotaoLigaMotor::ReleaseEvent() {
    botaoLigaMotorTahApertado = BotaoDesligaMotor::botaoDesligaMotorTahApertado = false;
}

} // namespace vantor

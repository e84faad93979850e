#pragma once

#include "menus/options/OptionScene.h"

namespace vantor {

/// The sound options.
class cenaOpcoesSom : public OptionScene {
public:
    Ref<Toggle> opSomAmbiente, opSomCarrosAI, opSomBarulhosLataria, opSomParadaSolicitada;
    Ref<Toggle> opSomValidadorCatraca, opSomArDoFreio, opSomPassMotorista, opSomPassEntreSi;

    void clicouOpcoesVozes();

private:
    SettingLinks settings() const override;
};

} // namespace vantor

#include "menus/options/cenaOpcoesSom.h"

#include "menus/MenuScene.h"
#include "platform/scene/Scenes.h"

namespace vantor {

SettingLinks cenaOpcoesSom::settings() const {
    return {
        {opSomAmbiente, "somAmbiente", true},
        {opSomCarrosAI, "somCarros", true},
        {opSomBarulhosLataria, "somBatecao", true},
        {opSomParadaSolicitada, "somParadaSolicitada", true},
        {opSomValidadorCatraca, "somValidadorCatraca", true},
        {opSomArDoFreio, "somArDoFreio", true},
        {opSomPassMotorista, "somPassageirosComMotorista", false},
        {opSomPassEntreSi, "somPassEntreSi", true},
    };
}

void cenaOpcoesSom::clicouOpcoesVozes() {
    SalvaOpcoes();
    Scenes::load(MenuScene::kVoices);
}

} // namespace vantor

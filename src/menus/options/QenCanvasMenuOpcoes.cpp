#include "menus/options/QenCanvasMenuOpcoes.h"

#include "menus/options/OptionScene.h"
#include "platform/scene/Scenes.h"

namespace vantor {

void QenCanvasMenuOpcoes::applyEnglish() {
    setTexts({
        {opcoesPresets, "Home"},
        {opcoesGraficas, "Graphics"},
        {opcoesSimulacao, "Simulation"},
        {opcoesSons, "Sound"},
        {opcoesExtras, "Extras"},
        {opcoesExtras2, "Extras 2"},
        {opcoesMods, "Mods"},
    });
}

void QenCanvasMenuOpcoes::open(const char* scene) {
    if (openPage) openPage->SalvaOpcoes();
    Scenes::load(scene);
}

} // namespace vantor

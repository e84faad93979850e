#pragma once

#include "menus/MenuScene.h"
#include "menus/translation/SceneTranslation.h"

namespace vantor {

class OptionScene;

/// The tab bar of the option scenes.
class QenCanvasMenuOpcoes : public SceneTranslation {
public:
    Ref<Label> opcoesPresets, opcoesGraficas, opcoesSimulacao, opcoesSons, opcoesExtras, opcoesExtras2, opcoesMods;
    Ref<OptionScene> openPage; ///< Stored before another tab opens.

    void clicouOpPresets() { open(MenuScene::kEntry); }
    void clicouOpGraficas() { open(MenuScene::kGraphics); }
    void clicouOpSimulacao() { open(MenuScene::kSimulation); }
    void clicouOpSons() { open(MenuScene::kSound); }
    void clicouOpExtras() { open(MenuScene::kExtras); }
    void clicouOpExtras2() { open(MenuScene::kExtras2); }
    void clicouOpMods() { open(MenuScene::kMods); }

private:
    void applyEnglish() override;
    void open(const char* scene);
};

} // namespace vantor

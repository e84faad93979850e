#include "menus/pages/cenaMods.h"

#include "menus/MenuScene.h"
#include "platform/scene/Scenes.h"

namespace vantor {

void cenaMods::botaoModsLetreiro() { Scenes::load(MenuScene::kSignEditor); }

void cenaMods::clicouVoltar() { MenuScene::goHome(); }

void cenaMods::onFrame() {
    if (MenuScene::keyReleased(Key::Escape)) clicouVoltar();
}

} // namespace vantor

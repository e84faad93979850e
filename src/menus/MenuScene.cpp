/*
 * Loads the entry menu and filters key releases, so that a key meant for an open dialog does not
 * also work the menu.
 */
#include "menus/MenuScene.h"

#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/tools/PicturePicker.h"

namespace vantor {

void MenuScene::goHome() { Scenes::load(kEntryIndex); }

bool MenuScene::keyReleased(Key key) {
    return Input::released(key) && !MessageBox::anyOpen() && !PicturePicker::isOpen();
}

} // namespace vantor

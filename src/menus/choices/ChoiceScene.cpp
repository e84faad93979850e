/*
 * Turns key releases into steps through a list, a confirmation or a return to the scene before,
 * and holds helpers shared by the choice scenes. Derived scenes supply the list, the confirm
 * action and the previous scene through virtual methods.
 */
#include "menus/choices/ChoiceScene.h"

#include "core/QenPrefs.h"
#include "menus/MenuScene.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"

namespace vantor {

void ChoiceScene::SetasVoltarAvancar(int indice) {
    const int count = int(list().options().size());
    // Adding count keeps a step back from index 0 in range: with 5 options, (0 - 1 + 5) % 5 is 4.
    // An empty list is left alone, as the modulo would divide by zero.
    if (count > 0) list().setIndex((list().index() + indice + count) % count);
}

void ChoiceScene::goBack() {
    Resources::releaseUnused();
    Scenes::load(previousScene());
}

void ChoiceScene::replaceOptions(Dropdown& list, const std::vector<std::string>& options) {
    list.clearOptions();
    list.addOptions(options);
}

bool ChoiceScene::storeChoice(const char* key, const std::string& choice) {
    if (!choice.empty()) QenPrefs::SetString(key, choice);
    return !choice.empty();
}

void ChoiceScene::showPreview(const Ref<Image>& preview, TexturePtr picture) {
    if (!preview) return;
    // Must precede the move below, which empties picture.
    preview->setEnabled(picture != nullptr);
    preview->texture = std::move(picture);
    // Comes after the assignment, so that the preview no longer holds its former texture.
    Resources::releaseUnused();
}

void ChoiceScene::onFrame() {
    if (MenuScene::keyReleased(Key::Escape)) {
        goBack();
    } else if (MenuScene::keyReleased(Key::Left)) {
        SetasVoltarAvancar(-1);
    } else if (MenuScene::keyReleased(Key::Right)) {
        SetasVoltarAvancar(1);
    } else if (MenuScene::keyReleased(Key::Return)) {
        confirm();
    }
}

} // namespace vantor

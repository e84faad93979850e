/*
 * Gives option scenes their shared cycle of showing, storing and leaving, around the settings and
 * extra steps of the concrete scene. The back button and Escape take the same way out, which
 * stores first.
 */
#include "menus/options/OptionScene.h"

#include "core/QenPrefs.h"
#include "menus/MenuScene.h"
#include "menus/translation/SceneTranslation.h"
#include "platform/ui/MessageBox.h"

namespace vantor {

void OptionScene::CarregaOpcoes() {
    showSettings(settings());
    afterShowing();
}

void OptionScene::SalvaOpcoes() {
    storeSettings(settings());
    afterStoring();
    // Comes last so that it also covers anything afterStoring puts into QenPrefs.
    QenPrefs::Save();
}

void OptionScene::clicouVoltar() {
    SalvaOpcoes();
    leave();
}

void OptionScene::leave() { MenuScene::goHome(); }

void OptionScene::onFrame() {
    if (MenuScene::keyReleased(Key::Escape)) clicouVoltar();
}

Routine OptionScene::allowWarningsLater() {
    co_await seconds(1);
    warningsAllowed_ = true;
}

// Stays silent until allowWarningsLater has waited its second, and whenever the toggle is off.
void OptionScene::warnAbout(const Ref<Toggle>& toggle, const std::string& warning) const {
    if (!warningsAllowed_ || !toggle->isOn()) return;
    MessageBox::show(warning, {{inLanguage("Eu entendo, mantenha isso", "I understand, keep it"), {}},
                               {inLanguage("Desativar isso", "Disable it"), [toggle] { toggle->setOn(false); }}});
}

} // namespace vantor

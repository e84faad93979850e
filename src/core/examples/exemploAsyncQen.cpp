#include "core/examples/exemploAsyncQen.h"

#include "core/SceneSwitches.h"
#include "platform/input/Input.h"
#include "platform/scene/Resources.h"
#include "platform/scene/TaskQueue.h"

namespace vantor {

void exemploAsyncQen::onFrame() {
    // With a modifier, Return and Space are the game's own keys (a reload, the rescue, hiding the buttons). Read on
    // the press, as those are: a reload can take so long that the modifier is let go before the key's release is seen.
    if (SceneSwitches::apertandoTeclaModificadoraGeral()) return;
    if (Input::pressed(Key::Return)) {
        createLater(Resources::load<Template>("onibus/zokDesativado"));
    } else if (Input::pressed(Key::Space)) {
        createLater(refObj);
    }
}

void exemploAsyncQen::createLater(TemplatePtr recipe) {
    if (!recipe) return;
    TaskQueue::instantiateLater(*this, std::move(recipe), object().position(), {},
                                [this](Object& copy) { copy.setParent(object()); });
}

} // namespace vantor

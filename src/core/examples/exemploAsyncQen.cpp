#include "core/examples/exemploAsyncQen.h"

#include "platform/input/Input.h"
#include "platform/scene/Resources.h"
#include "platform/scene/TaskQueue.h"

namespace vantor {

void exemploAsyncQen::onFrame() {
    if (Input::released(Key::Return)) {
        createLater(Resources::load<Template>("onibus/zokDesativado"));
    } else if (Input::released(Key::Space)) {
        createLater(refObj);
    }
}

void exemploAsyncQen::createLater(TemplatePtr recipe) {
    if (!recipe) return;
    TaskQueue::instantiateLater(*this, std::move(recipe), object().position(), {},
                                [this](Object& copy) { copy.setParent(object()); });
}

} // namespace vantor

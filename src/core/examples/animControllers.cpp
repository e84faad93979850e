/*
 * Hands out one shared component, looking first at the remembered one, then in the scene, and
 * creating an object for it last.
 */
#include "core/examples/animControllers.h"

#include "platform/files/Log.h"
#include "platform/scene/Find.h"

namespace vantor {

animControllers& animControllers::instance() {
    static Ref<animControllers> known;
    if (!known) known = findComponent<animControllers>();
    if (!known) known = Object::create("animControllers").add<animControllers>();
    return *known;
}

void animControllers::DoSomeThing() { Log::info("Doing something now"); }

} // namespace vantor

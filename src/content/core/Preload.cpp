/*
 * Creates the objects that hold the data paths, preferences and settings, and registers the
 * preload scene, whose builder makes the root preloader, the interface services and an instance of
 * the DicCacheMods template, in that order.
 */
#include "content/core/Preload.h"

#include "content/hud/InterfaceServices.h"
#include "core/QenPrefs.h"
#include "core/VantorPaths.h"
#include "core/qenRootPreload.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"

namespace vantor {

void addGameServices() {
    Object::create("VantorPaths").add<VantorPaths>();
    Object::create("QenPrefs").add<QenPrefs>();
    Object::create("QenSettings").add<QenSettings>();
}

void registerPreloadScene() {
    Scenes::add(qenRootPreload::kSceneName, [] {
        Object::create("rootPreload").add<qenRootPreload>();
        addInterfaceServices();
        instantiate(Resources::load<Template>("DicCacheMods"));
    });
}

} // namespace vantor

/*
 * Calls one registration function for each area of the game's content, in a fixed order from the
 * preload scene to the menus; an exception from one of them would leave the areas after it
 * unregistered.
 */
#include "content/Content.h"

#include "content/buses/Buses.h"
#include "content/core/Examples.h"
#include "content/core/Preload.h"
#include "content/hud/CameraExamples.h"
#include "content/maps/MapScenes.h"
#include "content/menus/Menus.h"
#include "content/mods/BaseBuses.h"
#include "content/mods/SimpleMods.h"
#include "content/people/People.h"
#include "content/skies/Skies.h"
#include "content/traffic/TrafficContent.h"
#include "core/qenRootPreload.h"
#include "platform/scene/Scenes.h"

namespace vantor {

void registerContent() {
    registerPreloadScene();
    registerSkies();
    registerBuses();
    registerCoreExamples();
    registerCameraExamples();
    registerTraffic();
    registerPeople();
    registerMaps();
    registerBaseBuses();
    registerSimpleMods();
    registerMenus();
}

} // namespace vantor

/*
 * Starts the engine, sets the edition before registering the content, then loads the first scene
 * and steps once.
 */
#include "app/Game.h"

#include "content/Content.h"
#include "core/QENCONTROL.h"
#include "platform/scene/Scenes.h"

namespace vantor {

Game::Game(Edition edition, EngineOptions options) : engine_(std::move(options)) {
    QENCONTROL::ehRodoviario = edition == Edition::Road;
    registerContent();
    Scenes::load(0);
    engine_.step();
}

} // namespace vantor

#include "app/Game.h"

#include "content/Content.h"
#include "platform/scene/Scenes.h"

namespace vantor {

Game::Game([[maybe_unused]] Edition edition, EngineOptions options) : engine_(std::move(options)) {
    registerContent();
    Scenes::load(0);
    engine_.step();
}

} // namespace vantor

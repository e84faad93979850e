#pragma once

#include "platform/engine/Engine.h"

namespace vantor {

enum class Edition { Road, Urban };

/// The engine with all of the game's content registered and its entry menu up.
class Game {
public:
    Game(Edition edition, EngineOptions options);
    Engine& engine() { return engine_; }

private:
    Engine engine_;
};

} // namespace vantor

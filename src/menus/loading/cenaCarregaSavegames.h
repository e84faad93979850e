#pragma once

#include "platform/scene/Component.h"

namespace vantor {

/// Starts the trip of a savegame. The driving scene restores all but its map.
class cenaCarregaSavegames : public Component {
public:
    void CarregaSavegame(int id);
    void ClicouVoltar();
};

} // namespace vantor

#pragma once

#include "platform/scene/Component.h"

namespace vantor {

class QENTile;

/// Keeps its object on the origin of a tiled map's own coordinates, whichever tile the trip began on and wherever a
/// relocation or a savegame has put the tiles since. What spans the whole map, such as the routes, goes under it.
class MapAnchor : public Component {
    void onFrame() override;

    Ref<QENTile> reference_;
};

} // namespace vantor

#include "world/tiles/MapAnchor.h"

#include "platform/scene/Find.h"
#include "world/tiles/GerenciaTiles.h"
#include "world/tiles/QENTile.h"

namespace vantor {

void MapAnchor::onFrame() {
    // An origin shift moves this root with the tiles, so only the loss of the reference calls for a new look.
    if (reference_) return;
    for (const Ref<QENTile>& tile : findComponents<QENTile>()) {
        if (!tile->jaEncaixouOTile) continue;
        reference_ = tile;
        const Vec3 onTheMap = Vec3(tile->coordX, 0, tile->coordY) * GerenciaTiles::distPraMover;
        return object().setPosition(tile->object().position() - onTheMap);
    }
}

} // namespace vantor

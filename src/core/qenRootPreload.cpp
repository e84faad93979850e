/*
 * Keeps a single preload root across scenes and lets it be removed on request.
 */
#include "core/qenRootPreload.h"

#include "core/KeptInstance.h"
#include "platform/files/Log.h"

namespace vantor {

void qenRootPreload::onCreate() {
    if (becomeKeptInstance(instancia, *this)) {
        Log::info("Criou rootPreload agora");
    } else {
        Log::info("Ignorou novo rootPreload porque ja existe");
    }
}

void qenRootPreload::DestroiASiMesmo() {
    // Cleared before the destruction, so that the shared reference no longer leads to this object.
    instancia = nullptr;
    object().destroy();
    Log::info("Destruiu rootPreload a pedido");
}

} // namespace vantor

/*
 * Puts one shared rain material on the bus's windows at the start, then animates that material
 * while it rains.
 */
#include "world/weather/WetSurfaces.h"

#include "core/QENCONTROL.h"
#include "platform/files/Text.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Find.h"
#include "world/props/AnimatedTextures.h"

namespace vantor {

void QenChuvaVidrosJogadorUltra::onStart() {
    const Ref<Object> bus = findTagged("Player");
    if (!bus) return;
    // Inactive parts are included, so a window shown later already has the material.
    for (const Ref<Object>& part : bus->descendants(Include::Inactive)) {
        const Ref<Renderer> glass = part->get<Renderer>();
        if (!glass || !(contains(part->name(), "ZTWN") || contains(part->name(), "ZTWC"))) continue;
        glass->setMaterial(_mat);
        ehPraCoisar = true;
    }
}

void QenChuvaVidrosJogadorUltra::onFrame() {
    static constexpr int kFramesASecond[] = {5, 15, 50};
    if (!ehPraCoisar || !QENCONTROL::TahChovendo) return;
    // Type 2 gives 15 frames a second. Another type than 1 to 3 keeps the last speed, as it would
    // index outside the table.
    if (QENCONTROL::TipoChuva >= 1 && QENCONTROL::TipoChuva <= 3) _speed = kFramesASecond[QENCONTROL::TipoChuva - 1];
    advanceFlipbook(_mat, textureName, _texture, _speed, _currentTex);
}

} // namespace vantor

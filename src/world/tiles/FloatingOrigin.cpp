/*
 * Measures the camera's distance from the origin at each physics step and requests a shift when
 * shiftIsDue agrees. The request is handed over through two static fields of FloatingOriginMove,
 * which does the moving. Nothing is asked for while tiles load, before the start tile is there or
 * until temQueEsperarNoComeco is cleared.
 */
#include "world/tiles/FloatingOrigin.h"

#include "bus/QENControlesBus.h"
#include "core/QENCONTROL.h"
#include "core/QenPrefs.h"
#include "platform/files/Log.h"
#include "platform/scene/Object.h"
#include "world/tiles/FloatingOriginMove.h"
#include "world/tiles/GerenciaTiles.h"

namespace vantor {

void FloatingOrigin::onCreate() {
    ativarMovida = true;
    thresholdParado = QenPrefs::GetFloat("floating_origin_threshold", thresholdParado);
    // A static outlives the scene, so each new map has to set it again.
    temQueEsperarNoComeco = true;
    Log::info("Floating origin ativado: {}", Log::flag(ativarMovida));
    // Physics takes up moved transforms only when a step or a query needs them, so there is nothing to switch off.
    Log::info("Sincronia automatica da fisica ativada: {}", Log::flag(false));
}

void FloatingOrigin::onStart() { ativarMovida = QENCONTROL::EhMapaContinuo(); }

void FloatingOrigin::onPhysicsStep() {
    cameraPosition = object().position();
    distanciaDaOrigem = length(cameraPosition);
    if (shiftIsDue()) EfetuaMovidaAgora();
}

bool FloatingOrigin::shiftIsDue() const {
    if (!ativarMovida || temQueEsperarNoComeco || FloatingOriginMove::forcarDesativacao) return false;
    if (GerenciaTiles::contadorCenasCarregando > 0 || !GerenciaTiles::jaCarregouCenaInicial) return false;
    // The distance counts height too and must exceed the limit: at 500, a camera at (300, 0, 400)
    // asks for nothing.
    return scriptJogador && scriptJogador->tahParado && distanciaDaOrigem > thresholdParado;
}

void FloatingOrigin::EfetuaMovidaAgora() {
    FloatingOriginMove::cameraPosition = cameraPosition;
    FloatingOriginMove::podeMover = true;
}

} // namespace vantor

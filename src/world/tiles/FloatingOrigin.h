#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace vantor {

class QENControlesBus;

/// On the main camera of a tiled map: asks for the world to be moved back under it while the bus stands still.
class FloatingOrigin : public Component {
public:
    static inline bool temQueEsperarNoComeco = true; ///< The bus loader clears it once the bus is in place.

    bool ativarMovida = true;
    float thresholdParado = 500; ///< Metres from the origin beyond which a shift is due.
    Vec3 cameraPosition;
    float distanciaDaOrigem = 0;
    Ref<QENControlesBus> scriptJogador;

    void EfetuaMovidaAgora();

private:
    void onCreate() override;
    void onStart() override;
    void onPhysicsStep() override;
    bool shiftIsDue() const;
};

} // namespace vantor

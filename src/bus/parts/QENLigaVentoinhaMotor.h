#pragma once

#include "platform/scene/Component.h"

namespace vantor {

class AudioSource;
class QENControlesBus;

/// The engine's cooling fan: it starts after a while of driving, and runs on for as long once the bus stands.
class QENLigaVentoinhaMotor : public Component {
public:
    Ref<QENControlesBus> scriptControlesBus;
    Ref<AudioSource> ventoinha; ///< A loop that plays while it is enabled.
    float tempoPraLigarAVentoinha = 120;
    float contadorTempoBusAndando = 0;

private:
    void onCreate() override;
    void onFrame() override;
};

} // namespace vantor

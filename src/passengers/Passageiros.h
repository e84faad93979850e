#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vantor {

class QENControlesBus;

/// Someone who rides the player's bus.
class Passageiros : public Component {
public:
    Ref<Object> meuLugarNoBusao;
    bool passageiroSentadoNoBusao = false;
    bool ehLugarAntesDaCatraca = false;
    bool vaiDescer = false; ///< Wants to get off at the next stop.
    bool jaTocouSinal = false;
    bool PodeAndarDentroDoBus = false; ///< Still walking to its place.
    bool jaLiberouContagemPassageiroNoBusao = false;
    float kg = 0;
    Ref<QENControlesBus> scriptDoMeuBusaoQueTou;

    /// Gets off at the next stop, without ringing.
    void VaiDescerNoFinalAgora();
    /// Ends the ride at once.
    void AcabouDeSair();
};

} // namespace vantor

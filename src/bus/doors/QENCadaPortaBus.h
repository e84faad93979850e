#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vantor {

class QENControlesBus;

enum class idPorta { R1, R2, R3, R4, L1, L2, L3, L4 };
enum class tipoAnimacaoPorta { pivot90graus, deslizante };

/// One door. Its object stands where a passenger steps in; child 0 holds the path to the places before the
/// turnstile and child 1 the path to the others.
class QENCadaPortaBus : public Component {
public:
    idPorta tipoPorta = idPorta::R1;
    bool ehEntrada = false;
    bool ehSaida = false;
    bool veioDoBlender = true; ///< The leaves close to the `rotacao?padrao` pose instead of the identity.
    bool veioDoMod000 = false; ///< Without `veioDoBlender`: they open about y instead of z.
    Ref<Object> luzDaPorta;
    std::vector<Ref<Object>> objPortaFolha1, objPortaFolha2;
    tipoAnimacaoPorta tipoAnim = tipoAnimacaoPorta::pivot90graus; ///< Every leaf turns, whatever it says.
    float grausGirarFolha1 = 0;
    float grausGirarFolha2 = 0;
    float rotacaoXpadrao = -90;
    float rotacaoYpadrao = 0;
    float rotacaoZpadrao = 0;
    float tempoAberturaF1 = 0.8f; ///< The share of the remaining angle that a second takes.
    float tempoAberturaF2 = 0.8f;
    bool tahAberta = false;
    Ref<QENControlesBus> scriptQenControlesBus;
    bool podeAnimar = false;

    /// Lets the leaves, the light and the bus's flag follow `tahAberta` for a few seconds.
    void SetPodeAnimar();
    void CancelaPodeAnimar() { podeAnimar = false; }

private:
    void onCreate() override;
    void onFrame() override;
    void turnLeaves(const std::vector<Ref<Object>>& leaves, float openDegrees, float rate) const;
    Vec3 leafPose(float openDegrees) const;
};

} // namespace vantor

#pragma once

#include "controls/onscreen/HeldButton.h"

namespace vantor {

/// A camera arrow: it moves the free camera, or turns the driver's head.
class ctrlGenericoSetasDirecionais : public HeldButton {
public:
    int direcaoSeta = 0; ///< An ArrowDirection.
    bool tahApertando = false;
    bool mostrarSoNaCamLivre = true;
    bool mostrarSoNaCamInterna = false; ///< Wins over the other.

private:
    void PressEvent() override { tahApertando = true; }
    void ReleaseEvent() override { tahApertando = false; }
    void onFrame() override;
    void showFace(bool visible);
};

} // namespace vantor

#pragma once

#include "platform/scene/Object.h"

namespace vantor {

class TextField;

/// The developer's panel for trying aerodynamic coefficients.
class QenCanvasAeroSurface : public Component {
public:
    Ref<TextField> inputDragCoefficient;
    Ref<TextField> inputDownForceCoefficient;

    /// To every surface, and only if both fields hold numbers.
    void aplicarInputCoeficientes();
    void Fechar() { object().setActive(false); }
};

} // namespace vantor

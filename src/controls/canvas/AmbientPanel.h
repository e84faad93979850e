#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Ref.h"

namespace vantor {

class Toggle;

/// The control canvas's choice of ambient light. Nothing of it is stored.
class AmbientPanel {
public:
    Ref<Toggle> tgCorPadrao, tgCorDoCeu, tgCorPersonalizada;
    Color customAmbient = Color::grey(0.7f); ///< The panel's colour picker sets it.

    static void AplicaCorPlanaBranca();
    static void AjusteCorDefault();
    static void AjusteCorBaseadaNoCeu();
    void AjusteCorPersonalizada();
    void AjusteCorMudou() { AjusteCorPersonalizada(); }
    void AjusteCorTestar();
};

} // namespace vantor

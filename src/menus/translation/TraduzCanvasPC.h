/*
 * Declares the component that holds the desktop overlay's labels; its base class decides at
 * creation whether applyEnglish replaces their Portuguese texts.
 */
#pragma once

#include "menus/translation/SceneTranslation.h"

namespace vantor {

/// The English texts of the desktop overlay.
class TraduzCanvasPC : public SceneTranslation {
public:
    Ref<Label> Entrada, Letreiros, Controles, HoraEClima;
    Ref<Label> Sair, Teclado, Mouse, TecladoNumerico;
    Ref<Label> MouseETeclado, VolanteLogitech, VolanteThrustmaster, VolanteGenerico;
    Ref<Label> SensibilidadeTeclado, SeuOnibus, AjusteDoBanco, SalvarJogo;
    Ref<Label> CarregarJogo, Relatorio;

private:
    void applyEnglish() override;
};

} // namespace vantor

/*
 * Supplies the desktop overlay's English wording as one table, which the base class asks for when
 * the language is "en-US".
 */
#include "menus/translation/TraduzCanvasPC.h"

namespace vantor {

// Each entry names its own label, so their order is free. A label without an entry stays
// Portuguese in the English game.
void TraduzCanvasPC::applyEnglish() {
    setTexts({
        {Entrada, "Start Screen"},
        {Letreiros, "Destination"},
        {Controles, "Controls"},
        {HoraEClima, "Time and Date"},
        {Sair, "Exit Game"},
        {Teclado, "Keyboard"},
        {Mouse, "Mouse"},
        {TecladoNumerico, "Numeric Keypad"},
        {MouseETeclado, "Mouse + Keyboard"},
        {VolanteLogitech, "St Wheel Logitech"},
        {VolanteThrustmaster, "St Thrustmaster"},
        {VolanteGenerico, "Generic St Wheel"},
        {SensibilidadeTeclado, "Keyboard Sens."},
        {SeuOnibus, "Your Bus"},
        {AjusteDoBanco, "Seat Adjustment"},
        {SalvarJogo, "Save game..."},
        {CarregarJogo, "Load game.."},
        {Relatorio, "Record"},
    });
}

} // namespace vantor

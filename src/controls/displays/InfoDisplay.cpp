/*
 * Fills a label with the key help and the live traffic counts while QENCONTROL::mostrarInfo is
 * set. The text is built anew each frame, so changes to the counts, limits and detection mode show
 * at once.
 */
#include "controls/displays/InfoDisplay.h"

#include "core/QENCONTROL.h"
#include "platform/ui/Label.h"
#include "traffic/QENAI_Traffic_System_Controller.h"

#include <fmt/format.h>

namespace vantor {
namespace {

// Takes five values in order: cars and their limit, pedestrians and their limit, then the
// detection line. With 12 cars and a limit of 50 it reads "Total de carros: 12/50". A literal
// brace added here would have to be doubled.
constexpr const char* kHelp =
    "Vantor Bus - DEVELOPMENT VERSION (WIP) - Equipe Vantor Bus"
    " - F1/F3/F4: Câmeras (WASD + Shift move na F4; bt direito libera do bus) - TAB: centralizar cam"
    " - F12: céu (+SHIFT: aleatório) - F11: dia/noite - F10: chuva"
    "\n0: Mostrar/ocultar isso - 1: reduzir visibilidade (+SHIFT: aumentar) - 2 e 3: campo de visão"
    " - 4: visão próxima - F9: luz da rua"
    "\nTotal de carros: {}/{} 6 e 7: aumentar/reduzir limite (+SHIFT: de 100 em 100) - 8: tirar todos (+SHIFT: zerar)"
    "\nTotal de pedestres: {}/{} F6 e F7: aumentar/reduzir limite (+SHIFT: de 100 em 100) - 8 também tira todos"
    "\nM: Ativar motor - N: neutro - R: ré - Ponto: freio de mão - Letra O: Dirigir com mouse"
    " - F5/F6/F7/F8 ou /*-: Portas - Ctrl ou Botão do Meio do Mouse: Girar visualização na cam F1"
    "\nP: Screenshot - Esc: Pausar - Backspace: Alternar veículo - Enter: Recarregar jogo (em caso de bug, colisão, "
    "etc)"
    " - Alt + F4: Sair - Alt: Ocultar cursor - Page Up/Down: trocar skin"
    "{}"
    "\nVERSÃO DE TESTES - TUDO O QUE VOCÊ VÊ ESTÁ SUJEITO A ALTERAÇÕES (OBJETOS, GRÁFICOS, MAPA ETC)";
// Both variants begin with a line break, because the placeholder in kHelp follows the previous
// line directly.
constexpr const char* kBetterDetectionOn =
    "\nMelhor detecção do ônibus do jogador ativada. Aperte PauseBreak para desativar (ganha fps).";
constexpr const char* kBetterDetectionOff =
    "\nMelhor detecção do ônibus do jogador desativada (só vão evitar o player bem de frente, não de lado)."
    " Aperte PauseBreak para ativar.";

} // namespace

void InfoDisplay::onFrame() {
    const auto texto = object().get<Label>();
    if (!texto) return;
    // Only the label is switched off, not the object, so this component keeps running and notices
    // when the flag is set again.
    texto->setEnabled(QENCONTROL::mostrarInfo);
    if (!QENCONTROL::mostrarInfo) return;
    texto->text = fmt::format(kHelp, Traffic::currentCars, Traffic::maxCars, Traffic::currentPeds, Traffic::maxPeds,
                              Traffic::QENAI_MelhorDetecaoDoPlayer ? kBetterDetectionOn : kBetterDetectionOff);
}

} // namespace vantor

/*
 * Connects the on-screen driving buttons to the player's bus. Lights, wipers, windows and the D, N
 * and R gears go to the bus controller, doors to the door script and manual gears to the modular
 * input; a press does nothing while its receiver is unset. The second half works the other way and
 * makes the buttons reflect the bus: which gearbox it has, which gear is engaged and how many
 * doors there are on each side. The destination sign is chosen here too, and its number is kept in
 * the preferences.
 */
#include "bus/QENControlesBus.h"
#include "bus/doors/QENCtrlPortasPeds.h"
#include "bus/signs/TrocaItinerario.h"
#include "controls/QenMobileControls.h"
#include "controls/Visibility.h"
#include "controls/bridges/ModularInputQen.h"
#include "core/QenPrefs.h"
#include "platform/files/Files.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr int kLastSignWithFolder = 9;
constexpr int kReverseGear = -1;
constexpr int kTopGear = 6;

} // namespace

// The reference is tested on each press, so the buttons can be on screen before a bus is assigned.
void QenMobileControls::TocaLigaDesligaOnibus() {
    if (scriptControlesBus) scriptControlesBus->ClicouLigaDesligaOnibus();
}

void QenMobileControls::TocaFreioDeMao() {
    if (scriptControlesBus) scriptControlesBus->ClicouFreioDeMao();
}

void QenMobileControls::TocaMarchaD() {
    if (scriptControlesBus) scriptControlesBus->ClicouMarchaD();
}

void QenMobileControls::TocaMarchaN() {
    if (scriptControlesBus) scriptControlesBus->ClicouMarchaN();
}

void QenMobileControls::TocaMarchaR() {
    if (scriptControlesBus) scriptControlesBus->ClicouMarchaR();
}

void QenMobileControls::TocaFarolBaixo() {
    if (scriptControlesBus) scriptControlesBus->ClicouFarolBaixo();
}

void QenMobileControls::TocaFarolAlto() {
    if (scriptControlesBus) scriptControlesBus->ClicouFarolAlto();
}

void QenMobileControls::TocaPiscaAlerta() {
    if (scriptControlesBus) scriptControlesBus->ClicouPiscaAlerta();
}

void QenMobileControls::ToqueSetaEsquerda() {
    if (scriptControlesBus) scriptControlesBus->ClicouSetaEsquerda();
}

void QenMobileControls::ToqueSetaDireita() {
    if (scriptControlesBus) scriptControlesBus->ClicouSetaDireita();
}

void QenMobileControls::ToqueLimpadores() {
    if (scriptControlesBus) scriptControlesBus->ClicouLimpadores();
}

void QenMobileControls::TocaArCondicionado() {
    if (scriptControlesBus) scriptControlesBus->ClicouArCondicionadoVentilador();
}

void QenMobileControls::TocaJanelasMotorista() {
    if (scriptControlesBus) scriptControlesBus->ClicouAbrirJanelasAWD();
}

void QenMobileControls::Abrebag() {
    if (scriptControlesBus) scriptControlesBus->ClicouAbrirTampoesAEM1();
}

void QenMobileControls::TocaParasol() {
    if (scriptControlesBus) scriptControlesBus->ClicouAbrirParasolASU();
}

// One button stands for three separate light clicks, so each circuit is handled by the controller
// on its own.
void QenMobileControls::TocaLuzesInternas() {
    if (!scriptControlesBus) return;
    scriptControlesBus->ClicouLuzInterna1();
    scriptControlesBus->ClicouLuzInterna2();
    scriptControlesBus->ClicouLuzInterna3();
}

// Two window groups are clicked in turn, independently of the driver's window.
void QenMobileControls::TocaJanelasPassageiros() {
    if (!scriptControlesBus) return;
    scriptControlesBus->ClicouAbrirJanelasAWBK();
    scriptControlesBus->ClicouAbrirJanelasAWFR();
}

// Doors bypass the bus controller, so these buttons depend on scriptPortas alone.
void QenMobileControls::TocaPortaDir1() {
    if (scriptPortas) scriptPortas->AbreFechaPortaDir1();
}

void QenMobileControls::TocaPortaDir2() {
    if (scriptPortas) scriptPortas->AbreFechaPortaDir2();
}

void QenMobileControls::TocaPortaDir3() {
    if (scriptPortas) scriptPortas->AbreFechaPortaDir3();
}

void QenMobileControls::TocaPortaDir4() {
    if (scriptPortas) scriptPortas->AbreFechaPortaDir4();
}

void QenMobileControls::TocaPortaEsq1() {
    if (scriptPortas) scriptPortas->AbreFechaPortaEsq1();
}

void QenMobileControls::TocaPortaEsq2() {
    if (scriptPortas) scriptPortas->AbreFechaPortaEsq2();
}

void QenMobileControls::TocaPortaEsq3() {
    if (scriptPortas) scriptPortas->AbreFechaPortaEsq3();
}

void QenMobileControls::TocaPortaEsq4() {
    if (scriptPortas) scriptPortas->AbreFechaPortaEsq4();
}

// Manual gears are requested from the input script, not the controller; the highlight follows
// later, when AtualizaBotoesCambioManual reads the controller's gear.
void QenMobileControls::TocaMarchaManual1() {
    if (scriptInputModular) scriptInputModular->TocaMarcha1();
}

void QenMobileControls::TocaMarchaManual2() {
    if (scriptInputModular) scriptInputModular->TocaMarcha2();
}

void QenMobileControls::TocaMarchaManual3() {
    if (scriptInputModular) scriptInputModular->TocaMarcha3();
}

void QenMobileControls::TocaMarchaManual4() {
    if (scriptInputModular) scriptInputModular->TocaMarcha4();
}

void QenMobileControls::TocaMarchaManual5() {
    if (scriptInputModular) scriptInputModular->TocaMarcha5();
}

void QenMobileControls::TocaMarchaManual6() {
    if (scriptInputModular) scriptInputModular->TocaMarcha6();
}

void QenMobileControls::TocaMarchaManualN() {
    if (scriptInputModular) scriptInputModular->TocaMarchaN();
}

void QenMobileControls::TocaMarchaManualR() {
    if (scriptInputModular) scriptInputModular->TocaMarchaR();
}

void QenMobileControls::TrocaLetreiro(int step) {
    // Stepping down stops at the automatic sign instead of wrapping round.
    idLetreiroAtual = std::max(idLetreiroAtual + step, kAutomaticSign);
    // Numbered signs up to 9 get their folder on first selection: stepping from 8 to 9 creates
    // dest/9, while 10 creates none.
    if (idLetreiroAtual != kAutomaticSign && idLetreiroAtual <= kLastSignWithFolder)
        Files::createFolders(Files::dataFolder() + "/dest/" + std::to_string(idLetreiroAtual));
    // Without a sign on the bus, the selector falls back to automatic.
    if (!showSign(idLetreiroAtual)) idLetreiroAtual = kAutomaticSign;
}

// The call to the sign carries no number, so the member and the preference are both written before
// it. Returns false when there is no player's bus or it has no sign component.
bool QenMobileControls::showSign(int id) {
    idLetreiroAtual = id; // What the sign selector shows, and where its next step starts.
    QenPrefs::SetInt("letreiro", id);
    const Ref<TrocaItinerario> sign = busaoJogador ? busaoJogador->get<TrocaItinerario>() : nullptr;
    if (sign) sign->TrocaItinerarioAutomatico();
    return static_cast<bool>(sign);
}

// Swaps the two sets of gear buttons. No gear is passed as engaged, so a manual gearbox shows its
// plain buttons until AtualizaBotoesCambioManual marks one.
void QenMobileControls::AtualizaCambios() {
    for (const Ref<Object>& button : {botaoMarchaD, botaoMarchaN, botaoMarchaR}) setActive(button, !ehCambioManual);
    showManualGears(ehCambioManual, std::nullopt);
}

void QenMobileControls::AtualizaBotoesCambioManual() {
    if (!ehCambioManual || !scriptControlesBus) return;
    const int gear = scriptControlesBus->busMarchaManual;
    // A gear outside -1 to 6 leaves the last highlight standing, as no button belongs to it.
    if (gear >= kReverseGear && gear <= kTopGear) showManualGears(true, gear);
}

// Each gear has a plain and a highlighted button in the same role, and at most one of the two is
// shown. An empty engaged equals no gear, so every plain button shows; with visible false both
// sets are hidden.
void QenMobileControls::showManualGears(bool visible, std::optional<int> engaged) {
    // The order is the mapping: the first pair is gear -1, the next 0, then 1 to 6. With gear 2
    // engaged, the fourth pair shows its highlighted button. A new pair must go in at its gear's
    // position.
    const std::pair<const Ref<Object>&, const Ref<Object>&> buttons[] = {
        {btManualR, btManualRAtivo}, {btManualN, btManualNAtivo}, {btManual1, btManual1Ativo},
        {btManual2, btManual2Ativo}, {btManual3, btManual3Ativo}, {btManual4, btManual4Ativo},
        {btManual5, btManual5Ativo}, {btManual6, btManual6Ativo}};
    int gear = kReverseGear;
    for (const auto& [plain, highlighted] : buttons) {
        setActive(plain, visible && gear != engaged);
        setActive(highlighted, visible && gear == engaged);
        ++gear;
    }
}

void QenMobileControls::MostraEscondeBotoesDasPortas() {
    if (!scriptControlesBus) return;
    const auto showFirst = [](int count, std::initializer_list<Ref<Object>> buttons) {
        // The count drops with every button: for 2 doors the tests are 2, 1 and 0, so the first
        // two show and the third hides. Zero hides all, and anything above 3 shows all three.
        for (const Ref<Object>& button : buttons) setActive(button, count-- > 0);
    };
    showFirst(scriptControlesBus->qtdePortasDireitas, {btPortaDir1, btPortaDir2, btPortaDir3});
    showFirst(scriptControlesBus->qtdePortasEsquerdas, {btPortaEsq1, btPortaEsq2, btPortaEsq3});
}

void QenMobileControls::DesativaBotoesLigaDesligaMotor() { hide({botaoLigaMotor, botaoDesligaMotor}); }

} // namespace vantor

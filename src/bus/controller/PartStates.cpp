// The parts that keep their state from trip to trip, and the light mode that freezes the cockpit.
#include "bus/QENControlesBus.h"

#include "core/QENCONTROL.h"
#include "core/QenPrefs.h"
#include "platform/files/Text.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"
#include "sound/QenSomMotorManager.h"

namespace vantor {

namespace {

constexpr int kStoredClosed = 1; ///< Although the keys end in "open".

// Goes by the name of the object that carries the renderer; showPart uses it to hold such layers
// back in dry weather.
bool isWetLayer(const Renderer& renderer) { return contains(renderer.object().name(), "ZTWN"); }

/// What stays is also shown: the set-up may just have hidden it.
void freeze(const Ref<Renderer>& renderer, bool stays) {
    if (!renderer) return;
    renderer->object().setActive(stays);
    if (stays) renderer->setEnabled(true);
}

void freeze(const Renderers& renderers, bool stay) {
    for (const auto& renderer : renderers) freeze(renderer, stay);
}

// Takes the pose that the needle has in the model as its starting pose, so this has to run before
// anything turns the needle.
void adoptNeedle(RotatedNeedle& needle, BusLamp& lamp) {
    if (!needle.transform) return;
    needle.startEulerAngles = needle.transform->localEuler();
    if (const auto renderer = needle.transform->get<Renderer>()) lamp.material[Completo] = renderer->ownMaterial();
}

} // namespace

// Shared by restoring, saving and freezing. Each row refers to the member itself, so writing to
// row.part changes the bus. The suffix is part of the settings key: change it and the stored state
// is no longer found.
std::array<QENControlesBus::PartRow, 5> QENControlesBus::twoStateParts() {
    return {{{"AWBK", "_AWBKopen", janelasAWBK},
             {"AWFR", "_AWFRopen", janelasAWFR},
             {"AWD", "_AWDopen", janelasAWD},
             {"AEM1", "_AEM1open", tampoesAEM1},
             {"ASU", "_ASUopen", parasolASU}}};
}

void QENControlesBus::showPart(const TwoStatePart& part) {
    if (!part.animar) return;
    // The driver's window is recognised by its address, so callers must pass the member and not a
    // copy of it.
    if (&part == &janelasAWD) QENCONTROL::janelaMotoristaJogadorAberta = part.open;
    const auto showSet = [](const Renderers& set, bool shown) {
        for (const auto& renderer : set) {
            // Open in dry weather, the "on" set shows except for its ZTWN layers, and the "off"
            // set is hidden. The rain is read at this moment, so a change of weather shows at the
            // next call.
            if (renderer) renderer->setEnabled(shown && (QENCONTROL::TahChovendo || !isWetLayer(*renderer)));
        }
    };
    showSet(part.on, part.open);
    showSet(part.off, !part.open);
}

void QENControlesBus::togglePart(TwoStatePart& part) {
    part.open = !part.open;
    showPart(part);
}

void QENControlesBus::ClicouAbrirJanelasAWBK() { togglePart(janelasAWBK); }
void QENControlesBus::ClicouAbrirJanelasAWFR() { togglePart(janelasAWFR); }
void QENControlesBus::ClicouAbrirJanelasAWD() { togglePart(janelasAWD); }

void QENControlesBus::ClicouAbrirTampoesAEM1() {
    // Without renderers for the open state the click changes nothing, and so leaves the state that
    // is saved on exit alone.
    if (!tampoesAEM1.on.empty()) togglePart(tampoesAEM1);
}

void QENControlesBus::ClicouAbrirParasolASU() {
    if (!parasolASU.on.empty()) togglePart(parasolASU);
}

void QENControlesBus::AjeitaPecasAnimadasNoInicio() {
    constexpr float kUsualMaxRpm = 3000;
    for (const PartRow& row : twoStateParts()) {
        // A missing key reads as 1, so a part starts closed on the first trip. A stored 0 differs
        // from 1 and opens it.
        row.part.open = QenPrefs::GetInt(object().name() + row.settingSuffix, kStoredClosed) != kStoredClosed;
        showPart(row.part);
    }
    // Set once the stored states are in, which allows SalvaPecasAnimadasAoSair to write them back.
    partStatesRead_ = true;
    AtualizaSetaAnimada();
    AtualizaChaveIgnicao();
    AtualizaCambioManual();
    AtualizaCambioAutomatico();
    showSelectedGear();
    if (!ehMod && usarSomMotorManager && scriptSomMotorManager) {
        // The first positive value wins: with PNRPMmaxRPM at 0 and busMaxRPM at 2500 the limit is
        // 2500, and with both at 0 it is 3000.
        scriptSomMotorManager->maxRPMLimit = PNRPMmaxRPM > 0 ? PNRPMmaxRPM : busMaxRPM > 0 ? busMaxRPM : kUsualMaxRpm;
    }
    if (animarLimpadoresNovoAWIP) showOnly(limpadoresAWIP, 0);
    adoptNeedle(PNSPD, pntVelocidade);
    adoptNeedle(PNRPM, pntRPM);
    // Has to come before chooseWheelModels, which looks for the wheel models among the children of
    // the pivots.
    if (ConfigurarRodasRuntime && !ehMod) putWheelsOnPivots();
    chooseWheelModels();
}

void QENControlesBus::SalvaPecasAnimadasAoSair() {
    // A bus that never started would write "closed" over what the last trip left.
    if (partStatesRead_) {
        for (const PartRow& row : twoStateParts()) {
            QenPrefs::SetInt(object().name() + row.settingSuffix, row.part.open ? 0 : kStoredClosed);
        }
    }
    // Runs even when no part state was written, so that other pending settings are saved too.
    QenPrefs::SaveNow();
}

std::array<QENControlesBus::WheelRow, 6> QENControlesBus::wheelPivots() const {
    return {{{"WL1", "WLL1", parentRodaE1},
             {"WL2", "WLL2", parentRodaE2},
             {"WL3", "WLL3", parentRodaE3},
             {"WR1", "WRR1", parentRodaD1},
             {"WR2", "WRR2", parentRodaD2},
             {"WR3", "WRR3", parentRodaD3}}};
}

void QENControlesBus::putWheelsOnPivots() {
    const auto rows = wheelPivots();
    for (const auto& part : object().descendants()) {
        for (const WheelRow& row : rows) {
            // Both codes are needed, since "WLL1" does not contain "WL1".
            const bool matches = contains(part->name(), row.detailed) || contains(part->name(), row.light);
            // The position is cleared only after a move that succeeded, which puts the wheel at
            // the pivot's origin; a failed move leaves the wheel where it was.
            if (matches && row.pivot && part->setParent(row.pivot)) part->setLocalPosition({});
        }
    }
}

void QENControlesBus::chooseWheelModels() {
    // The first left pivot decides for the whole bus: without a light model there, no wheel is
    // switched.
    if (!parentRodaE1 || !parentRodaE1->findChild("WLL1")) return;
    for (const WheelRow& row : wheelPivots()) {
        if (!row.pivot) continue;
        vantor::setActive(row.pivot->findChild(row.light), QENCONTROL::usarBusLite);
        vantor::setActive(row.pivot->findChild(row.detailed), !QENCONTROL::usarBusLite);
    }
}

// Puts the moving parts in their resting look and clears the flags that would let them move again.
// The open states are left as they are, so saving on exit still stores what the driver chose.
void QENControlesBus::DesativaAnimacoes() {
    for (const ButtonRow& row : twoStateButtons()) {
        row.button.animar = false;
        freeze(row.button.on, false);
        freeze(row.button.off, true);
    }
    for (const PartRow& row : twoStateParts()) {
        row.part.animar = false;
        freeze(row.part.on, false);
        freeze(row.part.off, true);
    }
    // Set by hand, because showPart returns early once animar is false and would not update it.
    QENCONTROL::janelaMotoristaJogadorAberta = false;
    for (const Renderers* moved : {&limpadoresAWIP, &vidroChuvaSmpMolhadaZTWN, &vidroChuvaLimpoZTWC, &chaveSetaABLKXONL,
                                   &chaveSetaABLKXONR, &chaveAKEYON1, &chaveAKEYON2}) {
        freeze(*moved, false);
    }
    // Follows the loop above, which hides all the wipers, this one included.
    if (!limpadoresAWIP.empty()) freeze(limpadoresAWIP.front(), true);
    freeze(chaveSetaABLKXOFF, true);
    freeze(chaveAKEYOFF, true);
    // A manual bus keeps just the cambioAGBN set, recognised by address; an automatic one hides
    // every lever position and shows the selector parts below instead.
    for (const Renderers* position : leverPositions()) freeze(*position, ehCambioManual && position == &cambioAGBN);
    freeze(Renderers{cambioAAUDXON, cambioAAUNXON, cambioAAURXON}, false);
    freeze(Renderers{cambioAAUBASE, cambioAAUDXOFF, cambioAAUNXOFF, cambioAAURXOFF}, !ehCambioManual);

    // With these cleared, updates such as AtualizaChaveIgnicao return at once and cannot undo the
    // frozen look.
    for (bool* flag : {&animarLimpadoresNovoAWIP, &temVidrosChuva, &animarChaveDeSetaABLK, &animarChaveIgnicaoAKEY,
                       &animarCambioManual, &animarCambioAutomatico, &animarCatracaATU1}) {
        *flag = false;
    }
}

} // namespace vantor

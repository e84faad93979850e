// Moves the gauges, switches, wipers and turnstile with the bus's state.
#include "bus/QENControlesBus.h"

#include <fmt/format.h>

#include "controls/QenMobileControls.h"
#include "core/QENCONTROL.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"
#include "platform/ui/Widgets.h"

namespace vantor {

// Fills the table on the first call and returns the same stored rows from then on. It is built in
// a local list and moved in whole, because a non-empty buttonRows_ counts as finished.
const std::vector<QENControlesBus::ButtonRow>& QENControlesBus::twoStateButtons() {
    if (!buttonRows_.empty()) return buttonRows_;
    std::vector<ButtonRow> rows{{"AHBK", freioAHBK, freioDeMaoAtivado},
                                {"ABL1", btABL1, luzInterna1Ativada},
                                {"ABL2", btABL2, luzInterna2Ativada},
                                {"ABL3", btABL3, luzInterna3Ativada},
                                {"ABLB", btABLB, farolBaixoAceso},
                                {"ABHB", btABHB, farolAltoAceso},
                                {"AWB1", btLimpadorAWB1, limpadoresAtivados},
                                {"AWBF1", btLimpadorAWBF1, limpadoresRapidosLigados}};
    // The flags for the AR doors are numbered 0 to 3 and those for the AL doors 4 to 7: i = 2
    // pairs AR3 with flag 2 and AL3 with flag 6.
    for (int i = 0; i < 4; ++i) {
        rows.push_back({fmt::format("AR{}", i + 1), btPortaAR[i], *doorFlag(i)});
        rows.push_back({fmt::format("AL{}", i + 1), btPortaAL[i], *doorFlag(4 + i)});
    }
    buttonRows_ = std::move(rows);
    return buttonRows_;
}

void QENControlesBus::seatFieldOfViewLoaded() {
    const auto slider = scriptMobileControls ? scriptMobileControls->sliderFovExterno : nullptr;
    if (slider) slider->setValue(QENCONTROL::tempFOVexterior);
}

// Needles and steering wheel move only in the cab view, and only if terceirizarAnimacoes is unset;
// the mirrors are updated in either view.
void QENControlesBus::ProcessaCameraInterna() {
    const bool inCab = QENCONTROL::ehCameraInterna;
    if (inCab && !terceirizarAnimacoes) AnimaPonteiros();
    showMirrorsInView();
    if (!temCameraRe) return;
    // Called outside the cab too, so that leaving the cab while reversing switches the camera off.
    // The screen's mesh is left as it was.
    vantor::setActive(camEspRe, inCab && luzDeReAtivada);
    if (inCab) show(rendererTelaCameraRe, luzDeReAtivada);
}

void QENControlesBus::AnimaPonteiros() {
    const float degrees = busSteer * maxGrausGiroVolante;
    if (!ehMod) {
        turnSteeringWheels(degrees);
    } else if (transformVolante[Completo]) {
        // A mod's wheel turns about its own y axis, and only the complete model's wheel is turned
        // here.
        transformVolante[Completo]->setLocalEuler({0, degrees, 0});
    }
    poseMarkerNeedles();
}

void QENControlesBus::MostraEscondeVolante(bool ehPraMostrar) { setActive(transformVolante, ehPraMostrar); }

void QENControlesBus::FazAnimacoes() {
    constexpr int kLastSpeedFrame = 125;
    constexpr int kLastRpmFrame = 36;
    if (animarVelocidadeNovoPPSD) {
        // The frame index is the speed in km/h: 0.9 gives frame 0, 60 gives 60, and 140 is held at
        // 125.
        showOnly(ponteirosVelocidadePPSD, speedkmh <= 0.999f ? 0 : std::min(roundToInt(speedkmh), kLastSpeedFrame));
    }
    if (animarRPMNovoPPRPM) {
        // One frame stands for 100 rpm: 1500 gives frame 15 and 4000 is held at 36. A rounded
        // value of 1 still shows the rest frame.
        const int hundreds = roundToInt(busRPM / 100);
        showOnly(ponteirosRPMPPRPM, hundreds <= 1 ? 0 : std::min(hundreds, kLastRpmFrame));
    }
    turnNeedle(PNSPD, speedkmh, speedkmhMax);
    turnNeedle(PNRPM, busRPM, PNRPMmaxRPM);
    if (animarLimpadoresNovoAWIP) sweepWipers();
    if (temVidrosChuva) showRainOnGlass();
    for (const ButtonRow& row : twoStateButtons()) {
        if (!row.button.animar) continue;
        show(row.button.on, row.state);
        show(row.button.off, !row.state);
    }
    if (animarCatracaATU1) turnTurnstile();
}

// The angle is the gauge's fraction of the needle's full sweep: half of the default 249 degrees is
// 124.5. A mod's needle turns about y from zero; any other keeps its rest x and y and has its z
// replaced.
void QENControlesBus::turnNeedle(const RotatedNeedle& needle, float value, float top) const {
    if (!needle.transform) return;
    const float angle = needle.maxAnguloPonteiro * gaugeFraction(value, top);
    const Vec3 rest = needle.startEulerAngles;
    needle.transform->setLocalEuler(ehMod ? Vec3(0, angle, 0) : Vec3(rest.x, rest.y, angle));
}

/// A sweep takes a second, however many frames it has. Switched off, the wipers stay where they are.
void QENControlesBus::sweepWipers() {
    const float count = float(qtdeLimpadoresAnimados);
    if (limpadoresAtivados) {
        const float step = count * Time::delta() * (limpadoresRapidosLigados ? 2.0f : 1.0f);
        // The counter runs from 0 to the number of positions and back. With 10 positions it gains
        // 10 a second, or 20 at the fast setting. Clamping makes it land exactly on an end, where
        // the direction flips.
        contadorLimpador = clamp(contadorLimpador + (limpadorVai ? step : -step), 0, count);
        if (contadorLimpador >= count) limpadorVai = false;
        if (contadorLimpador <= 0) limpadorVai = true;
    }
    const int contadorLimpadorInt = roundToInt(contadorLimpador);
    // The counter can reach the number of positions, one past the last index: with 10 positions,
    // 9.6 rounds to 10 and shows frame 9.
    showOnly(limpadoresAWIP, std::min(contadorLimpadorInt, qtdeLimpadoresAnimados - 1));
}

void QENControlesBus::showRainOnGlass() {
    show(vidroChuvaSmpMolhadaZTWN, QENCONTROL::TahChovendo);
    // This layer is hidden as soon as the wipers are on, even in rain, which leaves only the
    // permanently wet one.
    show(vidroChuvaLimpoZTWC, QENCONTROL::TahChovendo && !limpadoresAtivados);
    // A window's own wet layer shows only in its present position.
    for (const TwoStatePart* window : {&janelasAWD, &janelasAWBK, &janelasAWFR}) showPart(*window);
}

void QENControlesBus::turnTurnstile() {
    // Once the arms are back at rest there is nothing to do until turning is allowed again, so the
    // rest pose is written once and not on every call.
    if (!podeAnimarCatracaATU1 && jaResetouCatracaATU1) return;
    for (const auto& arms : catracaATU1) {
        if (!arms) continue;
        if (podeAnimarCatracaATU1) {
            arms->rotate(sentidoRotacaoCatracaATU1 * forcaRodarCatracaATU1 * Time::delta());
        } else {
            arms->setLocalEuler(defaultRotacaoCatracaATU1);
        }
    }
    // Set after the loop so that every arm gets its rest pose first. While the arms turn it is
    // false, which arms the next reset.
    jaResetouCatracaATU1 = !podeAnimarCatracaATU1;
}

void QENControlesBus::ProcessaAnimacoesLentas() {
    if (QENCONTROL::usarParticulasJogador && animarFumacaEscapamento && fumacaEscapamento) {
        // The rate is refreshed before the emitter is started, and also while the engine is off.
        fumacaEscapamento->rate = exhaustRate();
        if (motorLigado) {
            fumacaEscapamento->play();
        } else {
            fumacaEscapamento->stop();
        }
    }
    if (temMultiplex) AnimaMultiplex();
    showSelectedGear();
}

void QENControlesBus::AtualizaSetaAnimada() {
    if (!animarChaveDeSetaABLK) return;
    // The centred stalk shows only when neither indicator flag is set.
    show(chaveSetaABLKXOFF, !setaEsquerdaAtivada && !setaDireitaAtivada);
    show(chaveSetaABLKXONL, setaEsquerdaAtivada);
    show(chaveSetaABLKXONR, setaDireitaAtivada);
}

} // namespace vantor

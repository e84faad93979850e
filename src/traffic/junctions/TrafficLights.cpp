/*
 * Runs lights by switching objects as accumulated frame time passes set durations. One class
 * compares its time with the first duration on a timer tick and wraps at the sum taken at start;
 * the other advances to its next section when its clock runs out and applies it at once.
 */
#include "traffic/junctions/TrafficLights.h"

#include "platform/scene/Time.h"

#include <numeric>

namespace vantor {

void QENAI_TrafficLights::onStart() {
    allPhasesTotalTime = std::reduce(eachPhaseTimer.begin(), eachPhaseTimer.end());
    repeatTimer("UpdateTrafficLights", 1, 1, [this] { UpdateTrafficLights(); });
}

void QENAI_TrafficLights::onFrame() {
    temporizadorTotal += Time::delta();
    if (temporizadorTotal > float(allPhasesTotalTime)) temporizadorTotal = 0;
}

void QENAI_TrafficLights::UpdateTrafficLights() {
    if (Phases.size() < 2 || eachPhaseTimer.size() < 2) return;
    // With timers 20, 15 and 5 the cycle is 40 s: phase 0 has the first 20, phase 1 the rest.
    setActive(Phases[0], temporizadorTotal < float(eachPhaseTimer[0]));
    setActive(Phases[1], temporizadorTotal > float(eachPhaseTimer[0]));
}

void QENAI_TrafficLights2::onCreate() {
    totalDeCiclos = int(lightSections.size());
    UpdateTrafficLights();
}

void QENAI_TrafficLights2::onFrame() {
    temporizadorCicloAtual += Time::delta();
    if (temporizadorCicloAtual <= float(clockInSeconds)) return;
    temporizadorCicloAtual = 0;
    // Three sections run 0, 1, 2, 0. With none, the index stays 0 and the update returns early.
    cicloAtual = cicloAtual + 1 < totalDeCiclos ? cicloAtual + 1 : 0;
    UpdateTrafficLights();
}

void QENAI_TrafficLights2::UpdateTrafficLights() {
    if (cicloAtual >= int(lightSections.size())) return;
    const trafficLightsObjects& section = lightSections[cicloAtual].objs;
    for (const Ref<Object>& object : section.objsToEnable) setActive(object, true);
    // Disabling comes last, so an object in both lists ends up off; one in neither keeps its
    // earlier state.
    for (const Ref<Object>& object : section.objsToDisable) setActive(object, false);
}

} // namespace vantor

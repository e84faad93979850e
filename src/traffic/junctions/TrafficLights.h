#pragma once

#include "platform/scene/Object.h"

namespace vantor {

// A light only switches objects: lit lamps, and the blockers in front of which drivers stop.

/// Two phases, switched on a one-second tick. Any further duration lengthens the second phase.
class QENAI_TrafficLights : public Component {
public:
    std::vector<Ref<Object>> Phases;
    std::vector<int> eachPhaseTimer; ///< Seconds.
    int allPhasesTotalTime = 0;
    float temporizadorTotal = 0;

    void UpdateTrafficLights();

private:
    void onStart() override;
    void onFrame() override;
};

/// Steps through any number of sections of equal length.
class QENAI_TrafficLights2 : public Component {
public:
    struct trafficLightsObjects {
        std::vector<Ref<Object>> objsToEnable;
        std::vector<Ref<Object>> objsToDisable;
    };
    struct trafficLightsSections {
        trafficLightsObjects objs;
    };

    int clockInSeconds = 2;
    std::vector<trafficLightsSections> lightSections;
    float temporizadorCicloAtual = 0;
    int cicloAtual = 0;
    int totalDeCiclos = 0;

    void UpdateTrafficLights();

private:
    void onCreate() override;
    void onFrame() override;
};

} // namespace vantor

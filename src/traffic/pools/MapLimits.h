#pragma once

#include "platform/scene/Object.h"

namespace vantor {

/// Caps the traffic settings on one map. 0 leaves a setting alone.
class LimitarTrafegoNesseMapa : public Component {
public:
    int limitAIBuses = 1;
    int limitAICars = 10;
    int limitAIPeds = 0;
};

/// Switches a map's groups of traffic objects off when the player wants none of that kind.
class AtivaTrafegoStart : public Component {
public:
    std::vector<Ref<Object>> objsDoTrafegoCarros;
    std::vector<Ref<Object>> objsDoTrafegoPeds;
    std::vector<Ref<Object>> objsDoTrafegoOnibus;
    bool trafegoCarrosAtivo = false;
    bool trafegoPedsAtivo = false;
    bool trafegoOnibusAtivo = false;

private:
    void onCreate() override;
};

} // namespace vantor

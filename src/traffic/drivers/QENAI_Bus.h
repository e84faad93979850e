#pragma once

#include "platform/scene/Object.h"

namespace vantor {

class TrocaSkin_AI;

/// Marks a traffic vehicle as a bus, and gives it one of the map's liveries each time that it appears.
class QENAI_Bus : public Component {
public:
    bool ehBus = true;
    std::string destinoLetreiro;
    int setorDesteBus = 0;
    bool randomSetorWhenAppear = true;
    Ref<TrocaSkin_AI> scriptTrocadorSkin;

    void AtualizaSkinDeAcordoComARota();

private:
    void onCreate() override;
    void onEnable() override { AtualizaSkinDeAcordoComARota(); }
};

} // namespace vantor

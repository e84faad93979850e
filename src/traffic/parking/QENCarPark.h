#pragma once

#include "platform/scene/Object.h"

namespace vantor {

class QENTile;

/// A parking spot. It takes a car from the pool while the camera is too far off to see it appear.
class QENCarPark : public Component {
public:
    Ref<Object> carObj;
    bool podeSpawnarNoInicio = true; ///< The first check may show a car however near the camera is.

    void CheckDistFromCamera();
    void MostraCarro();
    void EscondeCarro();

private:
    void onCreate() override;
    void onDisable() override { EscondeCarro(); }
    void ProcuraORoot();
    bool isInPlace();

    Ref<QENTile> scriptQenTileCenaPai;
    bool jaProcurouORoot = false;
};

/// Keeps or removes the parked bus that it is on, by chance.
class desativaBusaoEstacionado : public Component {
public:
    int chanceDeAparecerEm100 = 70;

private:
    void onCreate() override;
};

} // namespace vantor

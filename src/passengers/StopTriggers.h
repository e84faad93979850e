#pragma once

#include "platform/scene/Object.h"

namespace vantor {

/// Above a right-hand stop of a bus corridor, which exists only if the player has asked for those.
class PontoDireitaOpcionalNoCorredor : public Component {
private:
    void onCreate() override;
};

/// Tells the player's bus, as it leaves the trigger, on which side its next stop lies.
class AlteraLadoDasPortasAoSair : public Component {
public:
    bool proximoPontoEhEsquerda = false;

private:
    void onTriggerExit(Collider& other) override;
};

/// Sends every passenger who rides through the trigger to the exits.
class TodosDesembarcam : public Component {
private:
    void onTriggerEnter(Collider& other) override;
};

} // namespace vantor

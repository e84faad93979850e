#pragma once

#include "platform/scene/Object.h"

namespace vantor {

// Rules of the road without lights. Each switches blockers, in front of which drivers stop.

/// A trigger that knows whether traffic is waiting in it.
class QENAI_BloqueioYArea : public Component {
public:
    bool temCarroNessaArea = false;
    float contador = 0; ///< Seconds since the last vehicle.

private:
    void onTriggerStay(Collider& other) override;
    void onFrame() override;
};

/// Where two branches merge: while both have traffic, they take turns.
class QENAI_BloqueioY : public Component {
public:
    Ref<QENAI_BloqueioYArea> Area1;
    Ref<QENAI_BloqueioYArea> Area2;
    Ref<Object> bloqueio1;
    Ref<Object> bloqueio2;
    bool podeAtivarSemaforoInvisivel = false;
    float TikTak = 0;

private:
    void onFrame() override;
};

/// A trigger on the main road: traffic in it holds the side road.
class QENAI_PreferenciaY : public Component {
public:
    Ref<Object> objBloqueio;
    float contador = 0; ///< Seconds since the last vehicle.

private:
    void onTriggerStay(Collider& other) override;
    void onFrame() override;
};

/// Makes traffic halt at a bus stop, by turns of random length.
class pontoBusAIv1 : public Component {
public:
    Ref<Object> objBloqueio;

    void AtivaParada();

private:
    void onStart() override;
    void scheduleSwitch();
};

/// A trigger that keeps an object switched on while the player's bus is in it, and a little longer.
class respeitoBusJogador : public Component {
public:
    Ref<Object> objBloqueios;
    bool jogadorTaNaCoisa = false;

    void ChecaPlayer();

private:
    void onStart() override;
    void onTriggerStay(Collider& other) override;
};

} // namespace vantor

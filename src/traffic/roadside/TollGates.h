#pragma once

#include "platform/scene/Object.h"

namespace vantor {

class Animator;

/// A toll barrier that lifts as a vehicle enters and drops as it leaves. There is nothing to pay.
class QenPedagio : public Component {
public:
    Ref<Object> objBloqueio;         ///< Holds back those behind the vehicle at the gate.
    Ref<Object> objetoPraRotacionar; ///< The arm, which turns about its local z.
    float tempoAnimacao = 3;         ///< A rate: higher is quicker.
    float grausGirar = 90;
    bool temVeiculoEsperando = false;
    bool veiculoAcabouDeSair = false;
    bool ehPraLiberar = false;

    void setOccupied(bool occupied);

private:
    void onStart() override { setActive(objBloqueio, false); }
    void onFrame() override;
};

/// The trigger before a gate.
class QenPedagioEntrada : public Component {
public:
    Ref<QenPedagio> scriptPedagio;

private:
    void onTriggerEnter(Collider& other) override;
};

/// The trigger after a gate.
class QenPedagioSaida : public Component {
public:
    Ref<QenPedagio> scriptPedagio;

private:
    void onTriggerExit(Collider& other) override;
};

/// A trigger over the whole gate that lets vehicles in one at a time.
class QenPedagioUmPorVez : public Component {
public:
    Ref<QenPedagio> scriptPedagio;
    Ref<Object> objBloqueioUmPorVez;

private:
    void onTriggerStay(Collider& other) override;
    void onPhysicsStep() override;
    void release();

    bool occupied_ = false;
    bool vehicleSeen_ = false; ///< In the last physics step.
};

/// A barrier moved by the animator on its object, through the parameter "abre".
class pedagio : public Component {
public:
    Ref<Animator> cancela_control;
    bool temcarro = false;

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

} // namespace vantor

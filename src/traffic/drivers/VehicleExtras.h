#pragma once

#include "platform/scene/Object.h"

namespace vantor {

class AudioSource;
class NovoAI_SegueWaypoint;
class QENBusStop;

/// Records whether a traffic bus is inside a stop.
class BusaoParador : public Component {
public:
    Ref<NovoAI_SegueWaypoint> scriptAI;
    Ref<QENBusStop> scriptPonto;
    bool entrouNoPonto = false;
    bool tahEsperando = false;
    bool saiuDoPonto = false;

private:
    void onCreate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onDisable() override;
};

/// Plays a loop on a few of a car's appearances.
class somCarroAleatorioTocaOuNao : public Component {
public:
    float chanceEm100 = 5;
    Ref<AudioSource> meuSom;

private:
    void onEnable() override;
};

/// A trigger that hands the body of an entering traffic vehicle to the physics, while the controller arms it.
class PlayerCollision : public Component {
private:
    void onTriggerEnter(Collider& other) override;
};

} // namespace vantor

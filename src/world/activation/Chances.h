#pragma once

#include "platform/scene/Object.h"

namespace vantor {

class AudioSource;

// Scenery that is only there now and then.

/// Keeps its object for draws up to and including `soFicaSeForMenorQue`.
class ApareceDeVezEmNunca : public Component {
public:
    int numeroMaximo = 10000;
    int soFicaSeForMenorQue = 100;

private:
    void onCreate() override;
};

/// Keeps its object for draws of 0..99 up to and including the chance.
class desativaAleatoriamente : public Component {
public:
    int chanceDeAparecerEm100 = 70;

private:
    void onCreate() override;
};

/// Three chimneys in four smoke.
class SchornsteinRauch : public Component {
    void onCreate() override;
};

/// A broken-down bus, seen at most once in a run of the game.
class QenBusaoQuebrado : public Component {
public:
    static inline bool JaMostrouBusaoQuebradoHj = false;

    Ref<Object> objPraAtivar;
    int chanceDeAparecerEm100 = 1;

private:
    void onCreate() override;
};

/// Lets a parked vehicle idle two times in five.
class AtivaDesativaSomIdleEstacionado : public Component {
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    Ref<AudioSource> ass;
};

} // namespace vantor

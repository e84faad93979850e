#pragma once

#include "platform/math/Math.h"

namespace vantor {

/// Which vehicle-dynamics package drives the bus.
enum class tipoControleCarro { Classico = 0, Modular = 1 };

/// The values of `NDR`.
inline constexpr int kGearN = 0;
inline constexpr int kGearD = 1;
inline constexpr int kGearR = 2;

/// What the bus is doing now. Doors, passengers, the HUD and the input bridges read and write it directly.
struct BusState {
    float speedAbsoluta = 0; ///< m/s, never negative.
    float speedkmh = 0;
    bool tahParado = true;
    float busRPM = 0;
    float busMaxRPM = 0;
    float busSteer = 0; ///< -1..1.
    float busAcelerador = 0;
    float busFreio = 0;
    float busFreioDeMao = 0;
    int busMarchaAutomatica = 0; ///< The modular package's mode: 2 R, 3 N, 4 D.
    int busMarchaManual = 0;     ///< -1 R, 0 N, 1..6.
    int NDR = kGearN;

    bool onibusLigado = false; ///< Electric power.
    bool motorLigado = false;
    bool motorTavaLigado = false;
    bool startingByItself = false; ///< While the modular start-up routine switches the bus on and starts its engine.
    bool freioDeMaoAtivado = false;
    bool tavaFreiando = false;
    bool tavaFreiandoFundo = false;

    bool temAnjoDaGuarda = false; ///< The door interlock.
    bool temPortaAberta = false;  ///< Up to half a second old.
    bool jaTocouCampainha = false;
    int qtdePassageirosNoBusao = 0;

    float distPercorrida = 0; ///< Metres, this trip.
    float distPercorridaTotal = 0;
    Vec3 ultimaPosicao; ///< Less the origin's offset, so that a shift of the world is no distance.

    // What passengers complain of.
    bool tahDevagar = false;
    bool tahMuitoRapido = false;
    bool tahFreiandoBruscamente = false;
    bool veSeTahDevagar = false;
    bool temCarroOuSemaforoAFrente = false;
    float contadorTahDevagar = 0;
    float contadorFreioBrusco = 0;
};

/// What the trip report shows.
struct BusCounters {
    int qtdeCatracadosSessao = 0;
    int qtdeCatracadosEsteBusTotal = 0;
    int qtdeCatracadosGeral = 0;

    int reclamacaoNaoParouDesembarque = 0;
    int reclamacaoFreada = 0;
    int reclamacaoVelocidadeAlta = 0;
    int reclamacaoVelocidadeBaixa = 0;
    int reclamacaoBatidaCarros = 0;
    int reclamacaoBatidaGenerica = 0;
    int reclamacaoMultasVelocidade = 0;
    int reclamacaoAtropelamentos = 0;
};

} // namespace vantor

#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Ref.h"

namespace vantor {

class AudioClip;
class AudioSource;

/// Every sound of the bus but its engine. A built-in bus gives the clips, and the controller makes the sources
/// from them when it starts; a mod gives the sources. Any of them may be missing.
struct BusSounds {
    using Clip = std::shared_ptr<AudioClip>;
    using Source = Ref<AudioSource>;

    Clip somBuzina, somDeRe, somDasSetas, somBeepGenerico;
    Clip somLigaBotaoDeMarcha, somBotoesFaroisESetas, somLigaBotaoGenerico, somDesligaBotaoGenerico;
    Clip somLigandoEletrica, somDesligandoEletrica, somLigandoMotor, somDesligandoMotor;
    Clip somFreioDeMaoLigando, somFreioDeMaoDesLigando, somFreioPisada, somFreioRaspando;
    Clip somPorta1Abre, somPorta2Abre, somPorta3Abre, somPorta1Fecha, somPorta2Fecha, somPorta3Fecha;
    Clip somValidador, somCampainha, somBarulhosCarroceria1, somPassageirosConversando;
    Clip somArCondicionado1, somArCondicionado2;
    std::vector<Clip> somCatraca; ///< Only the first is used.
    std::vector<Clip> multiSomFreioPisada;
    bool usarMultiSomFreoPisada = false; ///< Draws the air release from `multiSomFreioPisada`.

    Source ASsomBuzina, ASsomDeRe, ASsomDasSetas, ASsomBeepGenerico;
    Source ASsomLigaBotaoDeMarcha, ASsomBotoesFaroisESetas, ASsomLigaBotaoGenerico, ASsomDesligaBotaoGenerico;
    Source ASsomLigandoEletrica, ASsomDesligandoEletrica, ASsomLigandoMotor, ASsomDesligandoMotor;
    Source ASsomFreioDeMaoLigando, ASsomFreioDeMaoDesLigando, ASsomFreioPisada, ASsomFreioRaspando;
    Source ASsomPorta1Abre, ASsomPorta2Abre, ASsomPorta3Abre, ASsomPorta1Fecha, ASsomPorta2Fecha, ASsomPorta3Fecha;
    Source ASsomCatraca, ASsomValidador, ASsomCampainha, ASsomBarulhosCarroceria2, ASsomPassageirosConversando;
    Source ASsomArCondicionado1, ASsomArCondicionado2;

    // These have no clip field: a template that wants them brings the sources.
    Source ASsomPortaAberta;
    float somPortaAbertaVolume = 1;
    Source ASsomPortaEsquerda1Abre, ASsomPortaEsquerda2Abre, ASsomPortaEsquerda3Abre;
    Source ASsomPortaEsquerda1Fecha, ASsomPortaEsquerda2Fecha, ASsomPortaEsquerda3Fecha;

    bool temSomFreioRaspando = false;
    bool temSomBarulhosCarroceria2 = false;
    bool temSomArCondicionado1 = false;
    bool temSomArCondicionado2 = false;
    bool ehPraTocarArCondicionado1 = false;
    bool ehPraTocarArCondicionado2 = false;
    bool vaiTocarFreioRaspando = false;
    float contadorSomFreio = 0;       ///< Seconds of braking, which swell the squeal.
    float contadorBarulheiraBump = 0; ///< Seconds left of a bump's rattle.
};

} // namespace vantor

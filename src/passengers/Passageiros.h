#pragma once

#include "platform/scene/Object.h"

namespace vantor {

class AudioClip;
class Catraca;
class PathBus;
class PedsQENSegueWayPoint;
class QENBusStop;
class QENCadaPortaBus;
class QENControlesBus;
class pessoaNaFrente;
enum class TipoDeFala;

/// How far a passenger has got with its journey. Switching the passenger off forgets all of it.
struct PassengerJourney {
    using Points = std::vector<Ref<Object>>;

    Ref<QENBusStop> meuPonto;
    Ref<QENControlesBus> scriptDoMeuBusaoQueTou;
    bool esseBusuTemPortaEsquerda = false;
    Ref<Object> meuLugarNoBusao;
    bool passageiroSentadoNoBusao = false;
    bool ehLugarAntesDaCatraca = false;

    Ref<QENCadaPortaBus> portaEscolhidaEntrada;
    bool PodeAndarAteAPorta = false;
    bool jaEntrou = false; ///< Has boarded and not yet left.
    bool podeAddForcaPqEntrouOuSaiu = false;
    bool PodeAndarDentroDoBus = false; ///< Still walking to its place.
    Points pathsInternos;
    int pathAtual = 0;
    Ref<Catraca> scriptCatraca;
    bool jaPassouNaCatraca = false;

    bool vaiDescer = false; ///< Wants to get off at the next stop.
    bool vaiDescerNaEsquerda = false;
    bool jaTocouSinal = false;
    bool jaAchouPathCandidato = false;
    Ref<Object> pathDeSaidaMaisProximoCandidato; ///< Stays empty on a bus without exit paths.
    bool jaFoiProPathEsperarPraDescer = false;   ///< Is on its exit path.
    Points pathsSaida;
    int pathSaidaAtual = 0;
    bool jaDesceu = false;
    bool jaLiberouContagemPassageiroNoBusao = false; ///< Has been counted as carried.

    bool jaReclamouQueNaoDesceu = false;
    float contadorTempoFala = 0;
};

/// Someone who waits at a stop, rides the player's bus and gets off. Its steps are in rider/, a file to a topic.
class Passageiros : public Component, public PassengerJourney {
public:
    int meuSexo = 0; ///< A `VozesPassageiros::Sexo`.
    bool possoFalar = true;
    Ref<Object> objTriggerNasCostas;
    Ref<pessoaNaFrente> scriptTriggerPessoaNaFrente;
    float kg = 0;

    void DecideSeVaiDescer();
    /// Gets off at the next stop, without ringing. Nothing happens to someone who has not boarded.
    void VaiDescerNoFinalAgora();
    /// Ends the ride at once.
    void AcabouDeSair();
    void TentaFalar(TipoDeFala kind);
    /// Orders the people of one queue: the lowest is the furthest on.
    std::tuple<int, float, std::uint64_t> queueRank() const;

private:
    enum class Queue { None, Boarding, Leaving };
    static constexpr float kAtPoint = 0.1f;

    void onCreate() override;
    void onFrame() override;
    void onAfterFrame() override;
    void onPhysicsStep() override;
    void onTriggerExit(Collider& other) override;
    void onDisable() override;
    void AplicaTag(Queue queue);
    Ref<PathBus> targetMarker() const;
    /// Jumps to the point after `index` and heads for the one after that. False where the path ends first.
    bool jumpAlong(const Points& path, int& index);

    // Boarding.cpp
    void ProcessaEntrada();
    bool holdsPlace();
    Ref<QENCadaPortaBus> pegaPortaEntradaAberta() const;
    void board();
    void ProcessaEntradaCaminhadaNoBusao();
    bool meetsTurnstile();
    Routine FinalizaPassadaNaCatraca();
    void SentouNoLugar();
    Routine SentaBonecoSemZoarAnimacao();
    // Alighting.cpp
    void TrocaDeLadoPraDescer();
    void ProcessaSaida();
    Ref<Object> findExitPoint() const;
    /// Whether the bus has a door on the side of the stop: nobody gets off onto the road on the other.
    bool hasDoorOnStopSide() const { return !vaiDescerNaEsquerda || esseBusuTemPortaEsquerda; }
    void joinExitPath(Object& point);
    void AndaPraSair();
    bool busIsSlowEnough() const;
    // Speech.cpp
    void complainOfMissedStop(const QENBusStop& stop);
    void ReclamaDaVelocidade();
    void PlayOneTime(const std::shared_ptr<AudioClip>& clip);

    Ref<PedsQENSegueWayPoint> scriptAndante;
    RoutineHandle sittingDown_;
};

} // namespace vantor

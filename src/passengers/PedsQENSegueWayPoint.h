#pragma once

#include "passengers/walkers/PathWalker.h"

namespace vantor {

class Passageiros;

/// Moves and poses a passenger, who tells it where to go. It waits behind whoever is in the way.
class PedsQENSegueWayPoint : public PathWalker, public WalkerFigure {
public:
    bool tahSentado = false;
    bool ehPedNoPonto = false; ///< Made by a stop, not taken from the pool of pedestrians.
    bool temGenteNaFrenteAndando = false;
    bool temGenteSobreposta = false; ///< In this frame it shares its spot with someone, and goes first.

    PedsQENSegueWayPoint() { speed = 0.1f; }
    void walkTo(const Ref<Object>& target);
    void jumpTo(const Ref<Object>& landing, const Ref<Object>& target);
    void stand(bool seated);
    bool isWithin(float metres, const Ref<Object>& point) const;
    /// Removes someone who was left behind.
    void MataPedestre();

private:
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onAfterFrame() override { temGenteSobreposta = false; }
    void onDisable() override;
    void onTriggerStay(Collider& other) override;
    void onBecameVisible() override { AtivaDesativaRenderer(true); }
    void onBecameInvisible() override { AtivaDesativaRenderer(false); }

    Ref<Passageiros> scriptPassageiro;
    bool podeMoverFixedUpdate = true;
};

} // namespace vantor

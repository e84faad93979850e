#pragma once

#include "platform/scene/Object.h"

namespace vantor {

class Animator;
class SkinnedRenderer;

/// Moves its object in a straight line to a target. Pedestrians, cyclists and passengers build on it.
class PathWalker : public Component {
public:
    enum Movement { kStill = 0, kWalking = 1, kJumping = 2 };

    float speed = 0; ///< m/s.
    Ref<Object> waypoint;
    Ref<Object> waypointTeleportNovo; ///< Where `kJumping` puts it, before it walks on.
    int tipoMovimento = kStill;
    bool podeAndarAgora = true;

protected:
    /// Looks along the way, uphill or down. Below 1, `share` is how much of the turn is made.
    void RotacionaPedAgora(Vec3 aim, float share = 1);
    void stepTowards(Vec3 aim, float metres);
    void jump();
    bool isOutOfRange() const;
    void resetWalk(Movement kind);
};

/// Shows on a person's animator what its walker does, and rests the animator while nothing moves.
class WalkerFigure {
public:
    Ref<Animator> anim;
    int idAnimTipoAndaSorteada = 0; ///< The walking style.
    std::vector<Ref<SkinnedRenderer>> rendererDaPessoa;

    void find(Component& walker);
    void drawStyle();
    void showWalking();
    void showStanding(bool seated);
    void restAfter(float seconds);
    void AtivaAnimatorAgora();
    void DesativaAnimator();
    void AtivaDesativaRenderer(bool visible);

private:
    Component* walker_ = nullptr; ///< Owns this, and the timer.
    bool jaPediuPraDesativarAnimator = false;
};

} // namespace vantor

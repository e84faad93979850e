#pragma once

#include "platform/scene/Object.h"

namespace vantor {

class DotMatrix;

/// A speed camera, on a trigger. It shows each speed for a second, and fines the player's bus when it is too fast.
class QenRadar : public Component {
public:
    Ref<DotMatrix> dotMatrix;
    int maxSpeedAllowed = 40;
    /// The speeds shown for traffic are made up, within this range.
    int minAISpeed = 26;
    int maxAISpeed = 46;
    int speedkmh = 0;

private:
    void onTriggerEnter(Collider& other) override;
    void measurePlayer(const Object& vehicle);
};

/// A trigger inside which passengers do not complain of a slow bus.
class NaoReclamaDaVelocidadeBaixa : public Component {
private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

} // namespace vantor

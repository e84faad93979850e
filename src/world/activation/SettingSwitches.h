#pragma once

#include "platform/scene/Component.h"

namespace vantor {

// Scenery that removes itself when the player's settings do not want it.

class desativaSeNaoTemRealtimeLights : public Component {
    void onCreate() override;
};

class DesativaSomCenario : public Component {
    void onCreate() override;
};

class QenDestroyParticulas : public Component {
    void onStart() override;
};

/// On request, drops its object's reflection probe in favour of the bus's own.
class EnableComponents : public Component {
public:
    void awake();
};

/// Marks scenery that a map could do without.
class DesativaCenarioOpcional : public Component {};

} // namespace vantor

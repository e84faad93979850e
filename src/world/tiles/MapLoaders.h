#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace vantor {

/// Adds the detail scene of a map without tiles, if the player wants the extra details.
class load_det1 : public Component {
public:
    std::string nomeCenaDetalhes1;

private:
    void onStart() override;
    Routine loadDetails();
};

/// Starts the map afresh when the bus drives into its trigger.
class recarregaCenaAtual : public Component {
    void onTriggerEnter(Collider& other) override;
};

} // namespace vantor

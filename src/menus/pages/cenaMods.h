#pragma once

#include "platform/scene/Component.h"

namespace vantor {

/// The mods menu.
class cenaMods : public Component {
public:
    void botaoModsLetreiro();
    void clicouVoltar();

private:
    void onFrame() override;
};

} // namespace vantor

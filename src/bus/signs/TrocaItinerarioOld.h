#pragma once

#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace vantor {

class Renderer;

struct DestinoLetreiro {
    std::vector<TexturePtr> texturasLetreiro; ///< The front sign's phases.
    TexturePtr texturaLetreiroLona, texturaCapelinhaDigital, texturaCapelinhaPVC;
};

/// The older destination sign: a list of destinations that Home and End step through.
class TrocaItinerarioOld : public Component {
public:
    bool usarLetreiroDigital = true;
    bool usarLetreiroLona = false;
    bool usarCapelinhaDigital = false;
    bool usarCapelinhaPVC = false;
    std::vector<DestinoLetreiro> destinosLetreiro;
    float changeInterval = 2.33f;
    std::vector<Ref<Renderer>> meshsLetreiros;
    int indiceLetreiro = 0;
    int indexAtual = 0;

    /// Fills the first destination by the setting "letreiro".
    void TrocaItinerarioAutomatico();

private:
    void onFrame() override;

    bool holdsCustomPhases_ = false;
};

} // namespace vantor

#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace vantor {

class AudioSource;
class QENControlesBus;

/// Scrapes while the bellows of an articulated bus drag on the ground.
class triggerSanfona : public Component {
public:
    Ref<AudioSource> ASsomSanfonaRaspando; ///< A loop that plays while it is enabled.
    Ref<QENControlesBus> scriptQenCtrlBus;
    float dist = 0.15f; ///< How near the ground counts as touching.
    Vec3 dir{0, -1, 0};
    bool podeTocar = false;

private:
    void onCreate() override;
    void onFrame() override;
};

} // namespace vantor

#pragma once

#include "platform/scene/Object.h"

namespace vantor {

/// A sphere at a vehicle's nose that stops it dead while it touches another vehicle or a blocker.
class QENAI_CarFrontalCollider : public Component {
public:
    Ref<Object> meuAI;
    Ref<Object> minhaPosicao;
    bool temQuePararImediatamente = false;
    float contador = 0; ///< Seconds since the last touch.

private:
    void onFrame() override;
    void onTriggerStay(Collider& other) override;
    void onDisable() override { temQuePararImediatamente = false; }
};

} // namespace vantor

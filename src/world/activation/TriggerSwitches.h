#pragma once

#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"

namespace vantor {

/// Hides an object while the player's bus is inside its trigger.
class QENBlocos : public Component {
public:
    Ref<Object> objetoPraAtivarOuDesativar;

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// Shows an object while the player's bus is inside its sphere, which Z widens and X narrows.
class AtivaDesativaObjetoViaTrigger : public Component {
public:
    static constexpr std::string_view strTagPlayer = "Player";

    Ref<Object> objPraDesativar;
    float distanciaPraChecar = 0;
    Ref<SphereCollider> c;

    void AtivaObj(bool ativar) { setActive(objPraDesativar, ativar); }

private:
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void widen(float metres);
};

} // namespace vantor

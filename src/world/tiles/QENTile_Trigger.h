#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

#include <string_view>

namespace vantor {

class QENTile;

/// Loads one neighbour of its tile. Its object sits on the tile's root; only its collider lies out at the edge.
class QENTile_Trigger : public Component {
public:
    static constexpr std::string_view strTagPlayer = "Player";

    Ref<QENTile> scriptTile;
    int tipoTile = 0;         ///< The neighbour, as on a numeric keypad: 2 is -z, 4 is -x, 6 is +x, 8 is +z.
    bool loadAtStart = false; ///< Loads it at once, however far the camera is.

    /// `veioDoTrigger` skips the test of the camera's side; `loadForcado` skips that of its distance.
    void TentaCarregar(bool veioDoTrigger, bool loadForcado);
    void TentaCarregarAuto() { TentaCarregar(false, false); }
    /// The unit step to a neighbour; zero for a value that names none.
    static Vec3 directionOf(int tipoTile);

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onTriggerStay(Collider& other) override;
    Routine CarregaCena(int tileX, int tileY);

    bool jaTrigouSaPorra = false; ///< An attempt was made a moment ago.
    float contadorJaTrigou = 0;
};

/// An extra trigger volume that drives an edge trigger.
class carregaCenarioTrigger : public Component {
public:
    Ref<QENTile_Trigger> meuCarregador;

private:
    void onTriggerEnter(Collider& other) override;
};

} // namespace vantor

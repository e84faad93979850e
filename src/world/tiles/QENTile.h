#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace vantor {

/// The root of a tile scene or of its detail scene. It unloads its scene once the camera is far away.
class QENTile : public Component {
public:
    int coordX = 0; ///< Along the world's x.
    int coordY = 0; ///< Along the world's z.
    bool ehCenaDeDetalhes = false;
    bool jaEncaixouOTile = false; ///< Whoever loaded it has moved it into its place.
    std::string nomeCenaDetalhes;
    bool useCustomRadiusToDisable = false;
    float customRadiusToDisable = 3001;

    static std::string nameOf(int x, int y);
    void CarregaDetalhes();
    void DesativaQdTaLonge();

private:
    void onStart() override;
    Routine CarregaCenaDetalhes();
};

} // namespace vantor

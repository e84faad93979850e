#pragma once

#include "platform/scene/Object.h"

namespace vantor {

class LineRenderer;

/// The minimap's own layer, which every other camera must leave out.
inline constexpr int kMinimapLayer = 27;

/// Draws a route on the minimap, through the objects under its own.
class LineRendererGPS : public Component {
public:
    Ref<LineRenderer> linha;

    void AtualizaLinhas();

private:
    void onCreate() override;
    void onStart() override;

    std::vector<Ref<Object>> objFilhos;
    std::vector<Vec3> listaPosicoes;
};

} // namespace vantor

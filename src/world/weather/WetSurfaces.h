#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

#include <vector>

namespace vantor {

/// Gives the player's bus windows that the rain runs down, faster the heavier it is.
class QenChuvaVidrosJogadorUltra : public Component {
public:
    MaterialPtr _mat;
    std::vector<TexturePtr> _texture;
    std::string textureName; ///< The material's slot for the frames; empty is the main texture.
    int _speed = 0;          ///< Frames a second.
    float _currentTex = 0;
    bool ehPraCoisar = false; ///< The bus has such windows.

private:
    void onStart() override;
    void onFrame() override;
};

/// Keeps the assets of a wet-road look for a scene. Nothing draws with them.
class QenChuvaMaterialsManager : public Component {
public:
    static inline Ref<QenChuvaMaterialsManager> instance;

    Shader shaderChuvaTipo1 = Shader::Glossy;
    TexturePtr texturaChuvaTipo1;
    Color corReflexoChuvaTipo1 = Color::grey();
    TexturePtr texBumpMap1, texMetallicGlossMap1, texHeightMap1, texOcclusion1;
    TexturePtr texBumpMap2, texMetallicGlossMap2, texHeightMap2, texOcclusion2;
    TexturePtr texBumpMap3, texMetallicGlossMap3, texHeightMap3, texOcclusion3;

private:
    void onCreate() override { instance = this; }
};

// Marks of surfaces that would look wet.
class AplicaAplicadorShaderChuva : public Component {};
class AplicaShaderChuvaRuaTipo1 : public Component {};

} // namespace vantor

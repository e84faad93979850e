#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

#include <vector>

namespace vantor {

/// The posters of a map's bus stops.
class anunciosQenPontos : public Component {
public:
    static inline std::vector<TexturePtr> texturasPonto;
    static inline int idAtual = -1;

    std::vector<TexturePtr> texturasPontoAqui;

    /// Both give nothing while there are no posters.
    static TexturePtr TexturaPontoAleatoria();
    static TexturePtr TexturaPontoSequencial();

private:
    void onCreate() override;
};

/// A poster frame at a stop, which takes the next poster in turn.
class scriptTrocaTexPonto : public Component {
public:
    void AtualizaTexturas();

private:
    void onStart() override { AtualizaTexturas(); }
};

} // namespace vantor

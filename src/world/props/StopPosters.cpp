/*
 * One list of posters and one turn counter are shared by all frames, so frames that start one
 * after another show successive posters.
 */
#include "world/props/StopPosters.h"

#include "platform/math/Random.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"

namespace vantor {

void anunciosQenPontos::onCreate() {
    texturasPonto = texturasPontoAqui;
    // Minus one makes the first request give poster 0; with three posters the turns go 0, 1, 2, 0.
    idAtual = -1;
}

TexturePtr anunciosQenPontos::TexturaPontoAleatoria() {
    return texturasPonto.empty() ? nullptr : Random::shared().pick(texturasPonto);
}

TexturePtr anunciosQenPontos::TexturaPontoSequencial() {
    if (texturasPonto.empty()) return nullptr;
    idAtual = (idAtual + 1) % int(texturasPonto.size());
    return texturasPonto[idAtual];
}

void scriptTrocaTexPonto::AtualizaTexturas() {
    const Ref<Renderer> frame = object().get<Renderer>();
    if (!frame) return;
    // Without posters the frame keeps the texture it has.
    if (TexturePtr poster = anunciosQenPontos::TexturaPontoSequencial()) frame->material().texture = std::move(poster);
}

} // namespace vantor

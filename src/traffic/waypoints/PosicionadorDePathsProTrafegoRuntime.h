#pragma once

#include "platform/scene/Object.h"

namespace vantor {

/// For map authors: drops road nodes wherever its object goes. "=" switches to dense nodes, Insert pauses it and Home
/// starts a new chain. The result lives only in the running scene.
class PosicionadorDePathsProTrafegoRuntime : public Component {
public:
    Ref<Object> objRaiz;
    Ref<Object> ultimoPontoAdd;
    bool coisar = true; ///< Recording.
    bool addMaisPontos = false;
    int contador = 0;

    void CriaRaiz();
    void AddNovoPontoAgora();

private:
    void onStart() override { CriaRaiz(); }
    void onFrame() override;
};

} // namespace vantor

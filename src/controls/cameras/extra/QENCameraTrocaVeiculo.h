#pragma once

#include "platform/scene/Object.h"

namespace vantor {

/// For test scenes, beside the camera controller: Backspace steps through a list of classic buses.
class QENCameraTrocaVeiculo : public Component {
public:
    std::vector<Ref<Object>> ListaDeOnibus;
    std::vector<Ref<Object>> ListaDePartesExtras; ///< One for each bus; any may be empty.
    int veicAtual = -1;

private:
    void onStart() override { switchToNext(); }
    void onFrame() override;
    void switchToNext();
    void enableControls(bool enabled);
};

} // namespace vantor

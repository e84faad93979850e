#pragma once

#include "menus/choices/LiveryChoice.h"

namespace vantor {

/// The choice among the liveries that come with the game.
class cenaEscolhaSkin : public BuiltInBusLiveryChoice {
public:
    void listaSkinsTrocouAtualizaVisualizacao() override;
    void clicouCenaSkinDaPasta();

private:
    void onStart() override;
    void onDestroy() override;
    void storeLivery(const std::string& name) override;
};

} // namespace vantor

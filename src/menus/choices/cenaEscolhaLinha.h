/*
 * Binds the shared key handling to the list of lines: confirming leads to SalvaLinhaEVaiproMapa,
 * and going back leads to the map choice.
 */
#pragma once

#include "menus/MenuScene.h"
#include "menus/choices/ChoiceScene.h"
#include "menus/choices/TripCatalog.h"

namespace vantor {

/// The choice of the line, which starts the trip.
class cenaEscolhaLinha : public ChoiceScene {
public:
    Ref<Dropdown> listaEscolhaLinha;
    Ref<Label> textoLinhaEscolhida;
    Ref<Image> imgDemoLinha;
    std::string nomeDoMapa, nomeDoEntryPoint;
    // Written to the preferences on confirmation even if no line matched, hence the default.
    std::string nomeDoPrimeiroTile = kCentreTile;

    void listaLinhasTrocouAtualizaVisualizacao();
    void SalvaLinhaEVaiproMapa();

private:
    void onStart() override;
    Dropdown& list() const override { return *listaEscolhaLinha; }
    void confirm() override { SalvaLinhaEVaiproMapa(); }
    std::string previousScene() const override { return MenuScene::kMap; }
};

} // namespace vantor

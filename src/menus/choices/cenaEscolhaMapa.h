/*
 * Binds the shared key handling to the list of maps and adds the toggles, which are stored
 * together with the map on confirmation.
 */
#pragma once

#include "menus/SettingLinks.h"
#include "menus/choices/ChoiceScene.h"

namespace vantor {

/// The choice of the map.
class cenaEscolhaMapa : public ChoiceScene {
public:
    Ref<Dropdown> listaEscolhaMapa;
    Ref<Label> txtEscolhaMapa;
    Ref<Image> imgDemoMapa;
    Ref<Toggle> usarDetalhesExtras, usarSkinsDoMapa, usarSkinsPersonalizadas;
    std::string nomeDoMapa;

    void listaMapasAtualizaImagem();
    // Run it after each change of usarSkinsDoMapa, whose state decides whether
    // usarSkinsPersonalizadas can be operated.
    void tgSkinsMapaAlterou();
    void SalvaMapaEVaiProEntrypoint();

private:
    void onStart() override;
    Dropdown& list() const override { return *listaEscolhaMapa; }
    void confirm() override { SalvaMapaEVaiProEntrypoint(); }
    std::string previousScene() const override;
    SettingLinks settings() const;
};

} // namespace vantor

#pragma once

#include "menus/MenuScene.h"
#include "menus/SettingLinks.h"
#include "menus/choices/ChoiceScene.h"

namespace vantor {

/// The choice of a bus mod, among the main files of the mods folder.
class cenaEscolhaOnibusMod : public ChoiceScene {
public:
    static inline TexturePtr load_s01_texture; ///< Mods have no preview yet.

    Ref<Dropdown> listaEscolhaBus;
    Ref<Label> textoNomeBus, txtPasta;
    Ref<Image> imgVisualizacao;
    Ref<Toggle> usarCambioManual, usarEmbreagem, carregarConsoleDebug;
    std::string pastaDosMods, nomeDoMod, caminhoCompletoDoMod;

    void clicouAtualizaListaDaPasta();
    void listaTrocouAtualizaVisualizacao();
    void SalvaBusModEVaiPraSkin();
    void clicouAjuda();
    void puxaImgVisualizacao() {}

private:
    void onCreate() override;
    void onDestroy() override { load_s01_texture = nullptr; }
    Dropdown& list() const override { return *listaEscolhaBus; }
    void confirm() override { SalvaBusModEVaiPraSkin(); }
    std::string previousScene() const override { return MenuScene::kEntry; }
    SettingLinks settings() const;
};

} // namespace vantor

/*
 * Binds the shared key handling to the list of built-in buses, with the entry menu as the way
 * back. The selection is kept twice: as an index for this list, and as a name for the scenes that
 * follow.
 */
#pragma once

#include "menus/MenuScene.h"
#include "menus/SettingLinks.h"
#include "menus/choices/ChoiceScene.h"

namespace vantor {

/// The choice of a built-in bus, and of how it is driven.
class cenaEscolhaOnibus : public ChoiceScene {
public:
    Ref<Dropdown> listaEscolhaBus;
    Ref<Label> textoDaListaBus;
    Ref<Image> imgDoBus;
    Ref<Toggle> usarVersaoLite, usarCambioManual, usarEmbreagem, usarCobrador;
    Ref<Toggle> usarPlacas, iniciarLigado, freioEstacionamento;
    // The caption as last read by the preview or on confirmation; ClicouPaginaArtista3D uses it
    // without reading the label again.
    std::string nomeDoBus;

    void AtualizaImagemDoBus();
    void SalvaOnibusEVaiPraSkin();
    void ClicouPaginaArtista3D();

private:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    Dropdown& list() const override { return *listaEscolhaBus; }
    void confirm() override { SalvaOnibusEVaiPraSkin(); }
    std::string previousScene() const override { return MenuScene::kEntry; }
    SettingLinks settings() const;
};

} // namespace vantor

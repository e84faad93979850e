/*
 * Gives the livery scenes one confirm step, while each derived class decides in storeLivery which
 * preferences the caption goes to.
 */
#pragma once

#include "menus/MenuScene.h"
#include "menus/choices/ChoiceScene.h"

namespace vantor {

/// What the three livery scenes share.
class LiveryChoice : public ChoiceScene {
public:
    Ref<Dropdown> listaEscolhaSkin;
    Ref<Label> textoNomeSkin;
    std::string pastaDaSkinNoAparelho;

    virtual void listaSkinsTrocouAtualizaVisualizacao() = 0;
    void SalvaSkinEVaiProMapa();

private:
    // Called only with a name that is not empty; the caller saves the preferences afterwards.
    virtual void storeLivery(const std::string& name) = 0;
    Dropdown& list() const override { return *listaEscolhaSkin; }
    void confirm() override { SalvaSkinEVaiProMapa(); }
};

/// And the two that paint a built-in bus.
class BuiltInBusLiveryChoice : public LiveryChoice {
public:
    Ref<Image> imgSkin;
    Ref<Label> txtPastaSkinAparelho;
    std::string nomeDoBus, pastaDaSkin, nomeArquivoSkin, caminhoArquivoSkin;

protected:
    // Call it before using nomeDoBus or pastaDaSkin. For the bus "zok" the folder becomes
    // "onibus/zok/skins/".
    void readChosenBus();

private:
    std::string previousScene() const override { return MenuScene::kBus; }
};

} // namespace vantor

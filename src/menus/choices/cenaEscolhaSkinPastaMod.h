#pragma once

#include "menus/MenuScene.h"
#include "menus/choices/LiveryChoice.h"

namespace vantor {

/// The choice among the livery files of a bus mod.
class cenaEscolhaSkinPastaMod : public LiveryChoice {
public:
    Ref<Label> txtPasta;
    std::string busFile, nomeDaSkinEscolhida, caminhoCompletoDaSkin;

    void listaSkinsTrocouAtualizaVisualizacao() override;
    void clicouAtualizaSkinsDaPasta();

private:
    void onCreate() override;
    void storeLivery(const std::string& name) override;
    std::string previousScene() const override { return MenuScene::kModBus; }

    std::string skinsFolder_; ///< As the mod names it, within the folder of the bus mods.
};

} // namespace vantor

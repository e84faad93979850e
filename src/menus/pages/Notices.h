#pragma once

#include "menus/MenuScene.h"
#include "menus/translation/SceneTranslation.h"

namespace vantor {

/// One of the two pages shown before a new trip, until the player switches them off.
class NoticePage : public SceneTranslation {
public:
    Ref<Label> textoAviso, textoBotaoContinuar, textoBotaoDesativarEContinuar;

    void Continuar(bool desativarMsg);

private:
    virtual const char* englishNotice() const = 0;
    virtual const char* nextScene() const = 0;
    void applyEnglish() override;
};

class avisoCompatibilidade : public NoticePage {
    const char* englishNotice() const override;
    const char* nextScene() const override { return MenuScene::kFeaturesNotice; }
};

class avisoRecursos : public NoticePage {
    const char* englishNotice() const override;
    const char* nextScene() const override { return MenuScene::kBus; }
};

} // namespace vantor

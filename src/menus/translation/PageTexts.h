#pragma once

#include "menus/translation/SceneTranslation.h"

namespace vantor {

// The English texts of the remaining menu scenes.

/// Of the savegames.
class traduzCarregaSavegames : public SceneTranslation {
public:
    Ref<Label> btVoltar, detalhes, detalhes1;

private:
    void applyEnglish() override;
};

/// Of the mods menu.
class traduzCenaMods : public SceneTranslation {
public:
    Ref<Label> botaoModsLetreiros;

private:
    void applyEnglish() override;
};

/// Of the sign editor.
class traduzCenaModsLetreiro : public SceneTranslation {
public:
    Ref<Label> botaoTutorial, textoAjuda, botaoSalvar;

private:
    void applyEnglish() override;
};

/// Of the credits.
class traduzCenaSobre : public SceneTranslation {
public:
    Ref<Label> textoSobre;

private:
    void applyEnglish() override;
};

/// The loading scene shows the version, in any language.
class TraduzCenaLoading : public Component {
public:
    Ref<Label> textoStatus;

private:
    void onCreate() override;
};

} // namespace vantor

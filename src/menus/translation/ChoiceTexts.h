#pragma once

#include "menus/translation/SceneTranslation.h"

namespace vantor {

// The English texts of the scenes on the road into a trip.

/// Of the bus choice.
class TraduzCenaBus : public SceneTranslation {
public:
    Ref<Label> escolherPintura, paginaArtista3D, usarVersaoLite, usarCambioManual, usarEmbreagem;
    Ref<Label> usarCobrador, usarPlacas, iniciarLigado, freioEstacionamento, avisoLiteAnimacoes;

private:
    void applyEnglish() override;
};

/// Of the choice of a bus mod.
class traduzCenaEscolhaMod : public SceneTranslation {
public:
    Ref<Label> btAtualizarLista, btSelecionarSkin, btAjuda, camManual, embreagem;
    Ref<Label> baixarMods, aviso;

private:
    void applyEnglish() override;
};

/// Of the built-in liveries.
class TraduzCenaSkin : public SceneTranslation {
public:
    Ref<Label> escolherMapa, btDaPasta;

private:
    void applyEnglish() override;
};

/// Of the folder liveries.
class TraduzCenaSkinPasta : public SceneTranslation {
public:
    Ref<Label> btAjuda, escolherMapa, avisoTela, botaoRefreshSkins, botaoSkinsEmbutidas;
    Ref<Label> txtAvisoPastaSkins, btCarregarDaGaleria, txtAvisoTestarSkin, txtAvisoBetaSkin;

private:
    void applyEnglish() override;
};

/// Of a mod's liveries.
class traduzCenaEscolhaModSkin : public SceneTranslation {
public:
    Ref<Label> btAtualizarLista, btSelecionarMapa;

private:
    void applyEnglish() override;
};

/// Of the map choice.
class TraduzCenaMapa : public SceneTranslation {
public:
    Ref<Label> escolherLinha, detalhesExtras, skinsDoMapa, skinsCustomizadas, labelDetalhes;

private:
    void applyEnglish() override;
};

/// Of the line choice.
class TraduzCenaLinha : public SceneTranslation {
public:
    Ref<Label> iniciarJogo;

private:
    void applyEnglish() override;
};

} // namespace vantor

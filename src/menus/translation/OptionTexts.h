/*
 * Declares one component for each option page, holding references to that page's labels and
 * overriding applyEnglish to give their English wording. None of these classes looks at the
 * language: the shared base reads the setting in onCreate and calls applyEnglish only for "en-US".
 * In any other language the labels keep the Portuguese that the scene was written with. The base's
 * setTexts skips an empty reference, so a page may lack some of the labels named here.
 */
#pragma once

#include "menus/translation/SceneTranslation.h"

namespace vantor {

// The English texts of the option scenes.

class Dropdown;

/// Of the graphics options.
class TraduzCenaOpGraficos : public SceneTranslation {
public:
    Ref<Label> btVoltar, distanciaVisivel, maisLeve, fastRapido, simpleSimples;
    Ref<Label> goodBom, medio, completoVsyncOn, completoVsyncOff, labelMaxFPS;
    Ref<Label> txtRender, txtSombra, txtSombraDeNoite, txtQualidadeAgua, txtResolucao;
    Ref<Label> usarFog, usarAntialiasing, particulas, usarReflexos, txtEfeitosPesados;
    Ref<Label> txtAmbientOcclusion, otimizadorResolucaoDinamica, arvores3D, chuvaMelhorPC, distDinamica;
    Ref<Label> otimizarLuzes, opcaoResolucaoDinamicaAviso;

private:
    // Private here, yet the base can call it, since access is checked against the base's own
    // declaration. Other code goes through AplicaTraducao, which tests the language first.
    void applyEnglish() override;
};

/// Of the extra options. It replaces lists, so it must be created before the page fills them in.
class TraduzCenaExtras : public SceneTranslation {
public:
    Ref<Label> btVoltar, textoPassageiros, modelosCarros, onibusTrafego, tipoEfeitos;
    Ref<Label> usarIluminacaoDoCeu, usarIluminacaoDoCeuAviso, tipoAmbiente, usarDetalhesExtras, usarDetalhesExtrasAviso;
    Ref<Label> aceleradorProgressivo, freioProgressivo, suavizarAceleracao, tgPreload, ativarColisao;
    // Dropdowns can't go through setTexts, which takes pairs of a label and one text, so
    // applyEnglish has to deal with these lists apart from the labels above.
    Ref<Dropdown> dropPassageiros, dropCarros, dropOnibus, dropTipoAmbiente, dropEfeitos;

private:
    void applyEnglish() override;
};

/// Of the second page of extras.
class traduzCenaExtras2 : public SceneTranslation {
public:
    Ref<Label> btVoltar, usarNovoControleAutomaticos, avisoNovoControleAuto, textoInverterPedaisAceleradorEmbreagemT,
        textoUsarTurboAudioSource;
    Ref<Label> multiplicadorFreio, usarCamera2, usarFreioSimplesBT5, usarSteeringHelp, carregarTilesContinuamente;

private:
    void applyEnglish() override;
};

/// Of the simulation options.
class TraduzCenaOpJogo : public SceneTranslation {
public:
    Ref<Label> btVoltar, maxCarros, maxPedestres, maxOnibus, porcentagemPassageiros;
    Ref<Label> retrovisorEsq, retrovisorDir, retrovisorMeio, porcentagemCarrosEst, onibusEstacionados;
    Ref<Label> trensNoCenario, girarCamVolante, otimizarEspelhos, cabecaMove, travaDasPortas;
    Ref<Label> espelhos, espelhosDistMaior;

private:
    void applyEnglish() override;
};

/// Of the sound options.
class TraduzCenaOpSom : public SceneTranslation {
public:
    Ref<Label> btVoltar, somAmbiente, somCarros, somTrepidacoes, somParadaSolicitada;
    Ref<Label> somValidadorCatraca, somArDoFreio, somPassEntreSi, somPassMotorista, opFrequenciasVozes;

private:
    void applyEnglish() override;
};

/// Of the voice options.
class traduzCanvasOpVozes : public SceneTranslation {
public:
    Ref<Label> textoFrequencia, txSaudacoes, txDespedidas, txPassouDoPonto, txVelocidadeAlta;
    Ref<Label> txVelocidadeBaixa, txReclamacoes, txFreadas, txFreq2;

private:
    void applyEnglish() override;
};

} // namespace vantor

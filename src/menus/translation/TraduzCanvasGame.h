/*
 * Declares the component that holds the control canvas's labels, which share a member prefix where
 * they belong together, such as ctrlTilt, opBancos or btOpcoesTerr. Creation is the trigger: the
 * base class reads the language then and calls applyEnglish for "en-US" alone. A reference left
 * empty is skipped by setTexts.
 */
#pragma once

#include "menus/translation/SceneTranslation.h"

namespace vantor {

/// The English texts of the control canvas.
class TraduzCanvasGame : public SceneTranslation {
public:
    Ref<Label> botaoHome, botaoSair, rotSol, iluminacao;
    Ref<Label> trocarCeu, forcarDesembarque;
    Ref<Label> ctrlVolGiroMax, ctrlVolVelRetorno;
    Ref<Label> ctrlTiltMaxTiltAngulo, ctrlTiltZonaMorta, ctrlTiltVelLerp, ctrlTiltMaxAnguloAlvo;
    Ref<Label> ctrlSetasSensibilidade, ctrlSetasSensibilidadeDesativar;
    Ref<Label> ctrlTecladoSensibilidade, ctrlTecladoVelRetorno, ctrlTecladoDesativarSensibilidade;
    Ref<Label> reposicionarOnibus, recarregarSkin, limparColisoes;
    Ref<Label> btTeclado, btMouse, btTecNumerico, btMouseTeclado;
    Ref<Label> btTilt, btSetas, btVolante;
    Ref<Label> opBancosGiroHorizontal, opBancosGiroVertical, opBancosPosLateral, opBancosPosVertical;
    Ref<Label> opBancosPosFrenteTras, opBancosFOV, opBancosTestar, opBancosSalvar;
    Ref<Label> opBancosUltimoSalvo, opBancosReset;
    Ref<Label> saveHome, saveCarregar, saveSair, saveExplicacao;
    Ref<Label> btOpcoesTerreno, btOpcoesTerrAplicarSalvar, btOpcoesTerrResetar, btOpcoesTerrDetails;
    Ref<Label> btOpcoesTerrDetailsPatches;
    Ref<Label> btReposicionarBus, btPrenderSoltarCam, btCamInternaAqui;

private:
    // Overwrites the labels' Portuguese, of which the base keeps no copy to restore.
    void applyEnglish() override;
};

} // namespace vantor

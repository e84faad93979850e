#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace vantor {

class Label;

/// Chooses the language at the first start, and translates the entry menu, the only scene that also has Spanish.
class QENCanvasEntrada_Translate : public Component {
public:
    static inline std::string linguagemDoJogo;

    Ref<Label> jogarANoite, jogarTempoLocal, chuva, continuarJogo, iniciarJogo, iniciarJogo2, iniciarJogoMod;
    Ref<Label> carregarSave, botaoMods, opcoesSom, opcoesJogo, opcoesGraficas, opcoesExtras, opcoesExtras2;
    Ref<Label> opcoesConfigBaixas, opcoesConfigMedias, opcoesConfigAltas, opcoesConfigUltra;
    Ref<Label> opcoesConfigsG1, opcoesConfigsG1Leve, opcoesUltraLeves, resetOpcoes, avisoDesempenho, downloadPC;

    /// The stored language or, when there is none yet, the one that suits the system.
    static const std::string& settleLanguage();
    void AplicaTraducao(const std::string& lang);

private:
    void onCreate() override { AplicaTraducao(settleLanguage()); }
};

} // namespace vantor

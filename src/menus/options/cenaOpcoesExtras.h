#pragma once

#include "menus/options/OptionScene.h"

namespace vantor {

/// The extra options: models, effects and pedals.
class cenaOpcoesExtras : public OptionScene {
public:
    Ref<Toggle> usarCorAmbienteDoCeu, usarDetalhesExtras, usarAceleradorProgressivo, usarFreioProgressivo;
    Ref<Toggle> suavizarAceleracao, usarPreload, usarBloomGlaresFlares, ativarColisao;
    Ref<Dropdown> dropPassageiros, dropCarros, dropOnibus, dropAmbiente, dropEfeitos, dropAntiAliasing;

    void AvisoColisao();

private:
    SettingLinks settings() const override;
    void afterShowing() override;
    void afterStoring() override;
};

} // namespace vantor

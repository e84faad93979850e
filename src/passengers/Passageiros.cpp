#include "passengers/Passageiros.h"

#include "bus/QENControlesBus.h"
#include "bus/doors/lugarNoBusao.h"

namespace vantor {

void Passageiros::VaiDescerNoFinalAgora() { vaiDescer = jaTocouSinal = true; }

void Passageiros::AcabouDeSair() {
    if (const auto place = meuLugarNoBusao ? meuLugarNoBusao->get<lugarNoBusao>() : nullptr)
        place->temGenteMesmo = place->tahOcupado = false;
    meuLugarNoBusao = nullptr;
    object().setParent(nullptr);
    if (scriptDoMeuBusaoQueTou && !std::exchange(jaLiberouContagemPassageiroNoBusao, true)) {
        scriptDoMeuBusaoQueTou->AddUmPassageiroNaContagem();
        --scriptDoMeuBusaoQueTou->qtdePassageirosNoBusao;
        scriptDoMeuBusaoQueTou->AlteraMassaBusao(-kg);
    }
    object().destroy();
}

} // namespace vantor

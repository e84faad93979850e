#pragma once

#include "platform/scene/Object.h"

namespace vantor {

class QENCtrlPortasPeds;

/// A bus stop, on a trigger volume tagged `kTag`. It fills with people as the camera comes near.
class QENBusStop : public Component {
public:
    static constexpr std::string_view kTag = "QENBusStop";

    std::string nomeDaParada;
    bool ehEsquerda = false; ///< It lies on the bus's left.
    /// Their children are the spots; a spot's own child is the person who waits there.
    Ref<Object> posicoesEmPe, posicoesSentados;
    int qtdePedsEntrando = 90; ///< About how many spots of each group are filled.
    bool ehFinal = false;      ///< Nobody complains of missing it.
    bool ehInicial = false;
    std::string destino;
    float distanciaPraChecar = 250;

    bool jaSpawnou = false; ///< In this approach of the camera.
    bool temBusaoNoPonto = false;
    bool podemEntrar = false; ///< The bus is on the line that `destino` names.
    Ref<QENCtrlPortasPeds> scriptPortasBusaoNoPonto;

    void VeSePodeCriarPeds();
    void VerificaLetreiro();
    void SpawnPedsAgora();

private:
    void onCreate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void fillGroup(const Ref<Object>& group, int count, bool seated);
    void SpawnClonePedestreAleatorio(Object& spot, bool seated);
};

} // namespace vantor

#pragma once

#include "bus/doors/BusDoors.h"
#include "bus/doors/lugarNoBusao.h"

namespace vantor {

/// Works the bus's doors under the interlock, and hands its places out to passengers.
class QENCtrlPortasPeds : public Component, public BusDoors {
public:
    std::vector<Ref<Object>> pedsEmPe, pedsSentados; ///< Each carries a `lugarNoBusao`.
    Ref<QENControlesBus> scriptControleBus;
    bool EhPontoEsquerdo = false;
    /// In the order in which they are handed out.
    std::vector<Ref<lugarNoBusao>> listaLugaresSentados, listaLugaresEmPe;
    float velocidadeAnjoDaGuardaPraPorta = 2; ///< km/h from which the interlock refuses a command.

    void AbreFechaPortaDir1() { toggleDoor(false, 0); }
    void AbreFechaPortaDir2() { toggleDoor(false, 1); }
    void AbreFechaPortaDir3() { toggleDoor(false, 2); }
    void AbreFechaPortaDir4() { toggleDoor(false, 3); }
    void AbreFechaPortaEsq1() { toggleDoor(true, 0); }
    void AbreFechaPortaEsq2() { toggleDoor(true, 1); }
    void AbreFechaPortaEsq3() { toggleDoor(true, 2); }
    void AbreFechaPortaEsq4() { toggleDoor(true, 3); }
    void toggleDoor(bool left, int index);

    /// Also switches the stop request off when one is.
    bool TemPortaDeSaidaAberta();
    bool TemAlgumaPortaAberta() const;
    /// Gives the passenger a seat, or else a standing place. False when the bus is full.
    bool ReservaLugar(Object& pedQueVaiEntrar);

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void playDoorSound(bool left, int index, bool opening);
    void AtualizaListaDeLugares();
    void LiberaLugaresOcupadosSemNinguem();
};

} // namespace vantor

#pragma once

#include <vector>

#include "bus/doors/QENCadaPortaBus.h"

namespace vantor {

/// The doors of a bus by side, in order of their numbers, and those that passengers enter and leave by.
struct BusDoors {
    using List = std::vector<Ref<QENCadaPortaBus>>;

    List PortasDireitas, PortasEsquerdas;
    List PortasEntradasDireitas, PortasEntradasEsquerdas;
    List PortasSaidasDireitas, PortasSaidasEsquerdas;

    void AtualizaListasDePortas();
    /// `index` counts from 0. Empty when the bus has no such door.
    Ref<QENCadaPortaBus> door(bool left, int index) const;
};

} // namespace vantor

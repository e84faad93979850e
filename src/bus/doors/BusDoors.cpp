/*
 * Sorts each side's doors into entrances and exits and looks a door up by side and index. The
 * sorted lists are filled on request, so changed doors or flags need another
 * AtualizaListasDePortas.
 */
#include "bus/doors/BusDoors.h"

namespace vantor {

namespace {

BusDoors::List those(const BusDoors::List& doors, bool QENCadaPortaBus::*flag) {
    BusDoors::List chosen;
    for (const auto& door : doors) {
        if (door && *door.*flag) chosen.push_back(door);
    }
    return chosen;
}

} // namespace

void BusDoors::AtualizaListasDePortas() {
    // A door with both flags set lands in both lists.
    PortasEntradasDireitas = those(PortasDireitas, &QENCadaPortaBus::ehEntrada);
    PortasSaidasDireitas = those(PortasDireitas, &QENCadaPortaBus::ehSaida);
    PortasEntradasEsquerdas = those(PortasEsquerdas, &QENCadaPortaBus::ehEntrada);
    PortasSaidasEsquerdas = those(PortasEsquerdas, &QENCadaPortaBus::ehSaida);
}

Ref<QENCadaPortaBus> BusDoors::door(bool left, int index) const {
    const List& side = left ? PortasEsquerdas : PortasDireitas;
    return index >= 0 && index < int(side.size()) ? side[index] : nullptr;
}

} // namespace vantor

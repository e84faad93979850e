/*
 * Turns door commands from the keys or the AbreFecha methods into one toggleDoor call, which
 * checks the interlock, starts the animation, flips the state and plays the sound. It also hands
 * out seats and standing places from shuffled lists, and a repeating timer frees those that nobody
 * has boarded to. The door and place lists are built in onStart, so both need it to have run.
 */
#include "bus/doors/QENCtrlPortasPeds.h"

#include <algorithm>

#include "bus/QENControlesBus.h"
#include "controls/QenInputConstants.h"
#include "core/Randomizer.h"
#include "passengers/Passageiros.h"
#include "platform/input/Input.h"

namespace vantor {

namespace {

using Places = std::vector<Ref<lugarNoBusao>>;

bool anyOpen(const BusDoors::List& doors) {
    return std::ranges::any_of(doors, [](const auto& door) { return door && door->tahAberta; });
}

Places placesOf(const std::vector<Ref<Object>>& objects) {
    Places places;
    for (const auto& object : objects) {
        // Objects without a lugarNoBusao are left out, so the lists can be shorter than the ones
        // set up.
        if (const auto place = object ? object->get<lugarNoBusao>() : nullptr) places.push_back(place);
    }
    return places;
}

Ref<lugarNoBusao> firstFree(const Places& places) {
    const auto found = std::ranges::find_if(places, [](const auto& place) { return place && !place->tahOcupado; });
    return found == places.end() ? nullptr : *found;
}

} // namespace

void QENCtrlPortasPeds::onCreate() { scriptControleBus = object().get<QENControlesBus>(); }

void QENCtrlPortasPeds::onStart() {
    AtualizaListasDePortas();
    AtualizaListaDeLugares();
    repeatTimer("LiberaLugaresOcupadosSemNinguem", 10, 30, [this] { LiberaLugaresOcupadosSemNinguem(); });
}

void QENCtrlPortasPeds::onFrame() {
    using Actions = QenInputConstants;
    const std::string_view actions[] = {Actions::strRightDoor1, Actions::strRightDoor2, Actions::strRightDoor3,
                                        Actions::strRightDoor4, Actions::strLeftDoor1,  Actions::strLeftDoor2,
                                        Actions::strLeftDoor3,  Actions::strLeftDoor4};
    for (int i = 0; i < int(std::size(actions)); ++i) {
        // The first four actions are the right doors and the last four the left: action 5 gives
        // left door index 1, as does action 1 with Shift. The return allows one command a frame.
        if (Input::released(actions[i])) return toggleDoor(i >= 4 || Input::shiftHeld(), i % 4);
    }
}

void QENCtrlPortasPeds::toggleDoor(bool left, int index) {
    const auto bus = scriptControleBus;
    // At 2 km/h or more the command is dropped whole, for closing as well as opening. Without a
    // bus there is no interlock.
    if (bus && bus->temAnjoDaGuarda && bus->speedkmh >= velocidadeAnjoDaGuardaPraPorta) return;
    if (const auto chosen = door(left, index)) {
        chosen->SetPodeAnimar();
        chosen->tahAberta = !chosen->tahAberta;
        // Working an exit, whether it opens or closes, clears the mark that the bell has rung.
        if (bus && chosen->ehSaida) bus->jaTocouCampainha = false;
        if (bus) playDoorSound(left, index, chosen->tahAberta);
    }
    // Called for its effect on the stop request; the answer is not needed here.
    TemPortaDeSaidaAberta();
}

void QENCtrlPortasPeds::playDoorSound(bool left, int index, bool opening) {
    using Bus = QENControlesBus;
    struct Sounds {
        void (Bus::*opening)();
        void (Bus::*closing)();
    };
    // Door 4 of either side has no sounds of its own.
    static const Sounds kRight[] = {{&Bus::TocaSomPorta1Abrindo, &Bus::TocaSomPorta1Fechando},
                                    {&Bus::TocaSomPorta2Abrindo, &Bus::TocaSomPorta2Fechando},
                                    {&Bus::TocaSomPorta3Abrindo, &Bus::TocaSomPorta3Fechando}};
    static const Sounds kLeft[] = {{&Bus::TocaSomPortaEsquerda1Abrindo, &Bus::TocaSomPortaEsquerda1Fechando},
                                   {&Bus::TocaSomPortaEsquerda2Abrindo, &Bus::TocaSomPortaEsquerda2Fechando},
                                   {&Bus::TocaSomPortaEsquerda3Abrindo, &Bus::TocaSomPortaEsquerda3Fechando}};
    // Index 3 of either side borrows the sounds of right door 3, as both tables end at index 2.
    // The call below needs a bus, which toggleDoor has checked.
    const Sounds& sounds = index > 2 ? kRight[2] : (left ? kLeft : kRight)[index];
    (*scriptControleBus.*(opening ? sounds.opening : sounds.closing))();
}

bool QENCtrlPortasPeds::TemPortaDeSaidaAberta() {
    const bool open = anyOpen(PortasSaidasEsquerdas) || anyOpen(PortasSaidasDireitas);
    if (open && scriptControleBus) scriptControleBus->LigaParadaSolicitada(false);
    return open;
}

bool QENCtrlPortasPeds::TemAlgumaPortaAberta() const {
    return anyOpen(PortasEntradasDireitas) || anyOpen(PortasSaidasDireitas) || anyOpen(PortasEntradasEsquerdas) ||
           anyOpen(PortasSaidasEsquerdas);
}

void QENCtrlPortasPeds::AtualizaListaDeLugares() {
    listaLugaresSentados = placesOf(pedsSentados);
    listaLugaresEmPe = placesOf(pedsEmPe);
    // firstFree takes the first free entry, so shuffling is what spreads the passengers over the
    // bus.
    Randomizer::RandomizadorDeListas::Randomize(listaLugaresSentados);
    Randomizer::RandomizadorDeListas::Randomize(listaLugaresEmPe);
}

bool QENCtrlPortasPeds::ReservaLugar(Object& pedQueVaiEntrar) {
    const auto passenger = pedQueVaiEntrar.get<Passageiros>();
    const auto seat = firstFree(listaLugaresSentados);
    const auto place = seat ? seat : firstFree(listaLugaresEmPe);
    // Tested before anything is written, so a refused passenger leaves no place marked as taken.
    if (!passenger || !place) return false;
    place->tahOcupado = true;
    passenger->passageiroSentadoNoBusao = bool(seat);
    passenger->meuLugarNoBusao = place->object();
    passenger->ehLugarAntesDaCatraca = place->ehAntesDaCatraca;
    return true;
}

void QENCtrlPortasPeds::LiberaLugaresOcupadosSemNinguem() {
    for (const Places* places : {&listaLugaresSentados, &listaLugaresEmPe}) {
        for (const auto& place : *places) {
            // ReservaLugar marks a place as taken before its passenger boards; without this, a
            // passenger who never came would keep it.
            if (place && !place->temGenteMesmo) place->tahOcupado = false;
        }
    }
}

} // namespace vantor

// Up to three doors on each side, each from a file of its own.
#include "bus/QENControlesBus.h"
#include "bus/doors/QENCadaPortaBus.h"
#include "bus/doors/QENCtrlPortasPeds.h"
#include "core/UnusableFile.h"
#include "mods/loader/CarregaModBusV1.h"
#include "platform/files/Log.h"

namespace vantor {
namespace {

// `section` serves three times: as the key in the main file's door list, as the section inside the
// door's own file and as the name of the door's object.
struct DoorSlot {
    const char* section;
    idPorta door;
    const char* pivots; ///< The start of the names of its two pivots.
};

// The rows stand in the order of `listaPortas`, because one slot number indexes both.
constexpr DoorSlot kSlots[] = {{"rightdoor1", idPorta::R1, "pt1"}, {"rightdoor2", idPorta::R2, "pt2"},
                               {"rightdoor3", idPorta::R3, "pt3"}, {"leftdoor1", idPorta::L1, "ptL1"},
                               {"leftdoor2", idPorta::L2, "ptL2"}, {"leftdoor3", idPorta::L3, "ptL3"}};

void readDoor(QENCadaPortaBus& door, const ModSection& keys) {
    door.ehEntrada = keys.flag("isEntrance", true);
    door.ehSaida = keys.flag("isExit", false);
    door.grausGirarFolha1 = keys.number("anim_rotate_1", 0, span::kAngle);
    door.grausGirarFolha2 = keys.number("anim_rotate_2", 0, span::kAngle);
    door.tempoAberturaF1 = keys.number("anim_time_1", 0.8f, span::kPace);
    door.tempoAberturaF2 = keys.number("anim_time_2", 0.8f, span::kPace);
    door.veioDoBlender = false;
    door.veioDoMod000 = true;
}

} // namespace

void CarregaModBusV1::loadDoors(const ModSection& slots) {
    QENCtrlPortasPeds& doors = *baseDoBus1->get<QENCtrlPortasPeds>();
    for (int slot = 0; slot < kDoorSlots; ++slot) {
        // Relies on the right doors coming before L1 in idPorta.
        auto& side = kSlots[slot].door < idPorta::L1 ? doors.PortasDireitas : doors.PortasEsquerdas;
        const auto path = slots.path(folder_, kSlots[slot].section);
        // A door that cannot be built leaves no gap: with only rightdoor1 and rightdoor3 usable,
        // the right side gains two entries in a row, and `tipoPorta` tells which door each one is.
        if (const auto door = path ? CriaEConfiguraPorta(*path, slot) : nullptr) side.push_back(door);
    }
    bus_->qtdePortasDireitas = int(doors.PortasDireitas.size());
    bus_->qtdePortasEsquerdas = int(doors.PortasEsquerdas.size());
}

Ref<QENCadaPortaBus> CarregaModBusV1::CriaEConfiguraPorta(const std::string& arquivoIniDaPorta, int slot) const {
    if (!findModFile(arquivoIniDaPorta, "Door file left out: ")) return {};
    const DoorSlot& row = kSlots[slot];
    Log::info("Vai configurar porta: {} - Arquivo: {}", row.section, arquivoIniDaPorta);
    const ModIni file(arquivoIniDaPorta);
    if (!file) {
        Log::error("Falhou ao criar a porta {}", row.section);
        return {};
    }
    const ModSection section = file[row.section];
    const Ref<Object> named = bodyPart(section.integer("articulated_part", 1, span::kBodyPart));
    // A door meant for a section that the bus lacks goes on the main body.
    Object& body = named ? *named : *baseDoBus1;

    Object& object = body.addChild(row.section, section.LePosicaoVector3());
    auto& door = object.add<QENCadaPortaBus>([&](QENCadaPortaBus& added) { added.scriptQenControlesBus = bus_; });
    door.tipoPorta = row.door;
    readDoor(door, section);

    // Sets count from 1 in names and from 0 in `listaPortas`: slot 3 with set 2 reads
    // "anim1_door2", makes the pivot "ptL1x2" and takes the leaves in `listaPortas[3][1]`. The
    // door is given the pivot and not the leaves, so a set without leaves still yields one object
    // to turn. The leaves have to be gathered before the doors load.
    const auto hangLeaves = [&](int set) -> Objects {
        const Vec3 hinge = file[fmt::format("anim1_door{}", set)].LePosicaoVector3();
        Object& pivot = body.addChild(fmt::format("{}x{}", row.pivots, set), hinge);
        for (const auto& leaf : listaPortas[slot][set - 1]) leaf->setParent(pivot);
        return {pivot};
    };
    door.objPortaFolha1 = hangLeaves(1);
    door.objPortaFolha2 = hangLeaves(2);
    addPaths(door, file, section);
    return door;
}

} // namespace vantor

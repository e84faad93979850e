/*
 * Builds the doorways, passenger places, turnstile and conductor's position of the player's bus
 * from its model. Each section's doorways and places hang on that section's body, while one
 * QENCtrlPortasPeds on the root collects them all: doorways by side, places by seated or standing.
 * The controller gets its door counts after the loop, when both side lists are complete.
 */
#include <fmt/format.h>

#include "bus/QENControlesBus.h"
#include "bus/doors/Catraca.h"
#include "bus/doors/QENCtrlPortasPeds.h"
#include "content/buses/player/PlayerBus.h"
#include "passengers/PathBus.h"
#include "platform/physics/Collider.h"

namespace vantor {

using namespace coachwork;

namespace {

void addPath(QENCadaPortaBus& door, const char* name, const BusDoorway& doorway,
             const std::vector<BusPathPoint>& points) {
    using enum BusPathPoint::Role;
    // The door object stands at the doorway's outside offset, so the opposite offset here cancels
    // it and the path points can be given in the body's own coordinates.
    Object& group = door.object().addChild(name, -doorway.outside);
    for (const BusPathPoint& point : points) {
        Object& object = group.addChild("path point", point.position);
        PathBus& marker = object.add<PathBus>();
        marker.ehSaidaEsquerda = doorway.door.left;
        marker.releaseParent = point.role == Release;
        marker.esperaNaPortaDeSaida = point.role == WaitForDoor;
        marker.scriptDaPortaDeSaida = door;
        // Only Join points get the exit tag, the layer and the small trigger. The other roles stay
        // plain markers that differ in their two flags.
        if (point.role != Join) continue;
        object.setTag(PathBus::kExitTag);
        object.setLayer(kIgnoreRaysLayer);
        addSphereTrigger(object, 0.1f);
    }
}

QENCadaPortaBus& addDoor(Object& body, const BusDoorway& doorway, QENControlesBus& controller) {
    constexpr const char* kPathNames[] = {"pInBeforePay", "pInAfterPay", "pOutFromFront", "pOutFromBack"};
    const bool left = doorway.door.left;
    Object& object =
        body.addChild(fmt::format("{} doorway {}", left ? "left" : "right", doorway.number), doorway.outside);
    QENCadaPortaBus& door = object.add<QENCadaPortaBus>();
    door.scriptQenControlesBus = controller;
    // Right doors count from 0 and left doors from 4: right doorway 1 gets 0, left doorway 2 gets
    // 4 + 2 - 1 = 5. Doorway numbers start at 1, and a fifth right doorway would share its id with
    // the first left one.
    door.tipoPorta = idPorta((left ? 4 : 0) + doorway.number - 1);
    door.ehEntrada = doorway.door.entry;
    door.ehSaida = doorway.door.exit;
    door.veioDoBlender = false;
    door.veioDoMod000 = true;
    door.grausGirarFolha1 = doorway.leafDegrees[0];
    door.grausGirarFolha2 = doorway.leafDegrees[1];
    door.tempoAberturaF1 = 2.2f;
    door.tempoAberturaF2 = 1.9f;
    // Names and paths are matched by index, so doorway.paths needs a list for each of the four
    // names, in the same order.
    for (size_t i = 0; i < std::size(kPathNames); ++i) addPath(door, kPathNames[i], doorway, doorway.paths[i]);
    return door;
}

void addPlaces(Object& body, const BusSection& section, QENCtrlPortasPeds& doors) {
    Object& places = body.addChild("places");
    for (const BusPlace& place : section.places) {
        Object& object = addChildAt(places, place.seated ? "seat" : "standing place", place.spot);
        lugarNoBusao& record = object.add<lugarNoBusao>();
        record.ehSentado = place.seated;
        record.ehAntesDaCatraca = place.beforeTurnstile;
        (place.seated ? doors.pedsSentados : doors.pedsEmPe).emplace_back(object);
    }
}

} // namespace

void addDoorsAndPlaces(const BusChassis& chassis, QENControlesBus& controller) {
    const BusModel& model = chassis.kit.model();
    QENCtrlPortasPeds& doors = chassis.root.add<QENCtrlPortasPeds>();
    for (size_t i = 0; i < model.sections.size(); ++i) {
        for (const BusDoorway& doorway : model.sections[i].doorways) {
            auto& side = doorway.door.left ? doors.PortasEsquerdas : doors.PortasDireitas;
            side.emplace_back(addDoor(*chassis.bodies[i], doorway, controller));
        }
        addPlaces(*chassis.bodies[i], model.sections[i], doors);
    }
    controller.qtdePortasDireitas = int(doors.PortasDireitas.size());
    controller.qtdePortasEsquerdas = int(doors.PortasEsquerdas.size());
    // The turnstile and the conductor's seat are optional in the model. Without one, its position
    // in the controller is not touched here.
    if (model.turnstile) {
        controller.posCatraca = addChildAt(chassis.root, "posCatraca", *model.turnstile);
        controller.posCatraca->add<Catraca>();
    }
    controller.temCobrador = bool(model.conductorSeat);
    if (model.conductorSeat) controller.posCobrador = addChildAt(chassis.root, "posCobrador", *model.conductorSeat);
}

} // namespace vantor

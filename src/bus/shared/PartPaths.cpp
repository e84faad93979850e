// Finds lamps, needles and wheels by their names under the bus's three models.
#include "bus/BusController.h"

#include "platform/files/Text.h"
#include "platform/scene/Object.h"
#include "platform/vehicle/classic/ClassicVehicle.h"

namespace vantor {

namespace {

// The variant's value is the index into kModels, so the names must stay in the order Completo, T1,
// F1. A missing model gives null instead of a part.
Ref<Object> findPart(Object& bus, BusVariant variant, std::string_view name) {
    constexpr const char* kModels[] = {"meshCompleto", "meshCompletoT1", "meshF1"};
    const auto model = bus.findDescendant(kModels[variant]);
    return model ? model->findChild("model/" + busPartName(name, variant)) : nullptr;
}

} // namespace

void BusController::bindPartsByPath() {
    for (BusVariant variant : {Completo, T1, F1}) {
        for (const BusLampName& row : kBusLampNames) {
            // Rows without a name keep what they hold. For the others, a part that is not found
            // replaces the earlier object with null.
            if (row.name) (this->*row.lamp).object[variant] = findPart(object(), variant, row.name);
        }
        pecaVolante[variant] = findPart(object(), variant, "anim_steering_wheel");
    }
    for (const char* unseen : {"cp_pnt_speed_middle", "cp_pnt_speed_max", "cp_pnt_rpm_middle", "cp_pnt_rpm_max",
                               "wheel_fl", "wheel_fr", "wheel_rl", "wheel_rr", "wheel_rl2", "wheel_rr2"}) {
        vantor::setActive(findPart(object(), F1, unseen), false);
    }
    if (!isModular()) bindClassicWheels();

    const auto pipe = findPart(object(), Completo, "pos_exhaust");
    const auto smoke = object().findDescendant("fumacaEscapamento");
    // Moves the smoke once, to where the pipe is at that moment.
    if (pipe && smoke) smoke->setPosition(pipe->position());
}

void BusController::bindClassicWheels() {
    constexpr const char* kWheels[] = {"wheel_fr", "wheel_fl", "wheel_rr", "wheel_rl"};
    scriptDirigivel = object().get<ClassicVehicle>();
    if (!scriptDirigivel) return;
    // Wheels are paired by index, so kWheels must follow the order of the vehicle's own list: the
    // first wheel there gets wheel_fr. The shorter list ends the loop, and further wheels keep
    // their visuals.
    for (size_t i = 0; i < std::min(std::size(kWheels), scriptDirigivel->wheels.size()); ++i) {
        const auto model = findPart(object(), Completo, kWheels[i]);
        const auto collider = scriptDirigivel->wheels[i].collider;
        if (model && collider) collider->visual = model;
    }
}

void BusController::bindLampsByCode(Object& part) {
    for (const BusLampName& row : kBusLampNames) {
        // Matches any part whose name contains the code, and fills only the Completo slot. The
        // search goes on after a match, so one part can serve several lamps, and a later matching
        // part replaces an earlier one.
        if (row.code && contains(part.name(), row.code)) (this->*row.lamp).object[Completo] = part;
    }
    if (contains(part.name(), "ASTH")) {
        pecaVolante[Completo] = part;
        // Set directly as well, so the wheel can turn without waiting for
        // AtualizaVariaveisDosObjetos to copy it.
        transformVolante[Completo] = part;
    }
}

} // namespace vantor

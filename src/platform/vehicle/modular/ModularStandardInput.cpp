/*
 * Copies the player's axes and actions into the vehicle's input channel at each UpdateVehicle().
 * The axes overwrite their items, while the gears and the key edit what is there, so a chosen gear
 * or mode stays until something changes it.
 */
#include "platform/vehicle/modular/ModularStandardInput.h"

#include "platform/input/Input.h"

namespace vantor {

void ModularStandardInput::UpdateVehicle() {
    DataBus& data = vehicle->data;
    const float throttle = Input::axis(throttleAxis);
    data.setAnalogue(InputData::Steer, shapeSteering(clamp(Input::axis(steerAxis), -1, 1)));
    data.setAnalogue(InputData::Throttle, clamp01(throttle));
    // With no brake axis, a throttle axis at -0.4 gives throttle 0 and brake 0.4.
    data.setAnalogue(InputData::Brake, clamp01(brakeAxis.empty() ? -throttle : Input::axis(brakeAxis)));
    data.setAnalogue(InputData::Clutch, clamp01(Input::axis(clutchAxis)));
    data.setAnalogue(InputData::Handbrake, clamp01(Input::axis(handbrakeAxis)));
    readGears(data[Channel::Input]);
    readKey(data[Channel::Input]);
}

void ModularStandardInput::readGears(DataBus::Items& input) const {
    int& mode = input[InputData::AutomaticGear];
    const auto gate = [&](const std::string& action, int gear, GearMode selector) {
        // Compares the gear, so that letting go of an old gate late does not throw out a new one:
        // press 2, release 1, and 2 stays in.
        if (gatedShifter && Input::released(action) && input[InputData::ManualGear] == gear) {
            input[InputData::ManualGear] = 0;
        }
        if (!Input::pressed(action)) return;
        input[InputData::ManualGear] = gear;
        mode = int(selector);
    };
    gate(reverseAction, -1, GearMode::Reverse);
    gate(neutralAction, 0, GearMode::Neutral);
    for (std::size_t i = 0; i < gearActions.size(); ++i) gate(gearActions[i], int(i) + 1, GearMode::Drive);

    const int shift = int(Input::pressed(gearUpAction)) - int(Input::pressed(gearDownAction));
    if (vehicle->gearbox.type == GearboxType::Manual) {
        // Added up rather than set, so presses made between two physics steps are not lost.
        input[InputData::GearShift] += shift;
    } else if (shift != 0) {
        mode = std::clamp(mode + shift, int(GearMode::Reverse), int(GearMode::Drive));
    }
}

void ModularStandardInput::readKey(DataBus::Items& input) const {
    int& key = input[InputData::Key];
    // Start lasts while the key is held and then springs back to On; Off stays after the release.
    if (Input::held(Key::K)) {
        key = int(Input::ctrlHeld() ? KeyPosition::Off : KeyPosition::Start);
    } else if (key == int(KeyPosition::Start)) {
        key = int(KeyPosition::On);
    }
}

} // namespace vantor

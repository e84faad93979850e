#pragma once

#include "platform/input/Key.h"
#include "platform/vehicle/modular/VehicleBehaviour.h"

namespace vantor {

class QENControlesBus;

/// Writes the driver's commands into the data bus of a modular vehicle, under the bus's parking brake, door
/// interlock and ignition.
class ModularInputQen : public VehicleBehaviour {
public:
    enum class IgnitionKey { Off, Drive, Ignite };

    Ref<QENControlesBus> scriptQenControlesBus; ///< Taken from the same object when empty.
    bool applyClutchOnHandbrake = true;
    bool unlockDrivelineOnHandbrake = true;
    Key ignitionKey = Key::K;
    std::string handbrakeAxis = "Jump";
    float externalHandbrake = 0;
    IgnitionKey externalIgnition = IgnitionKey::Drive;

    // What the next physics step writes.
    float steerInput = 0;
    float throttleInput = 0;
    float brakeInput = 0;
    float handbrakeInput = 0;
    float clutchInput = 0;

    // The gears need the bus's power. On an automatic, first gear is D.
    void TocaMarcha1() { selectGear(1); }
    void TocaMarcha2() { selectGear(2); }
    void TocaMarcha3() { selectGear(3); }
    void TocaMarcha4() { selectGear(4); }
    void TocaMarcha5() { selectGear(5); }
    void TocaMarcha6() { selectGear(6); }
    void TocaMarchaN() { selectGear(0); }
    void TocaMarchaR() { selectGear(-1); }

    void OnEnableVehicle() override;
    void UpdateVehicle() override;
    void FixedUpdateVehicle() override;
    /// While a wheel's own input drives in its place: one physics step of the brake locks and the ignition.
    void superviseDevice();

private:
    void onStart() override;
    DataBus& dataBus() const;
    void selectGear(int gear);
    void readGearActions();
    bool interlockHolds() const;
    void turnKey(KeyPosition current);
    void standUpright();

    bool m_ignitionKeyReleased = false;
    bool m_doResetVehicle = false;
};

/// Keeps the parking brake, the interlock and the ignition working while the bridge beside it is switched off.
class DeviceInputSupervisor : public VehicleBehaviour {
public:
    void FixedUpdateVehicle() override;
};

} // namespace vantor

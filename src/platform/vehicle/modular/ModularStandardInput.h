#pragma once

#include "platform/vehicle/modular/VehicleBehaviour.h"

namespace vantor {

/// Drives a modular vehicle straight from named input axes and actions. An unknown name reads as idle.
class ModularStandardInput : public VehicleBehaviour {
public:
    std::string steerAxis = "Horizontal";
    std::string throttleAxis = "Vertical";
    std::string brakeAxis; ///< Without one, pulling `throttleAxis` back brakes.
    std::string clutchAxis;
    std::string handbrakeAxis = "Jump";
    std::string gearUpAction = "Manual Gear Up"; ///< On an automatic these two step through R, N and D.
    std::string gearDownAction = "Manual Gear Down";
    std::string neutralAction = "Manual Neutral";
    std::string reverseAction = "Manual Reverse";
    std::vector<std::string> gearActions{"Manual Gear 1", "Manual Gear 2", "Manual Gear 3",
                                         "Manual Gear 4", "Manual Gear 5", "Manual Gear 6"};

    /// Holding the ignition key cranks a stopped engine; with Ctrl it switches the engine off.
    void UpdateVehicle() override;

protected:
    virtual float shapeSteering(float axis) const { return axis; }
    /// An H-pattern lever is in neutral once it leaves its gate.
    bool gatedShifter = false;

private:
    void readGears(DataBus::Items& input) const;
    void readKey(DataBus::Items& input) const;
};

} // namespace vantor

#pragma once

#include "platform/vehicle/modular/VehicleBehaviour.h"

namespace vantor {

/// A vehicle's vital figures as one line of text, for tuning.
class ModularTelemetry : public VehicleBehaviour {
public:
    float logInterval = 0; ///< Seconds between lines in the log; 0 writes none.

    std::string summary() const;
    void FixedUpdateVehicle() override;

private:
    float sinceLogged_ = 0;
};

} // namespace vantor

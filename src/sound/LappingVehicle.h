#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace vantor {

class QenSomMotorNovo;

/// Turns its object like a merry-go-round, so that a vehicle on its rim pulls away through the gears, coasts to a
/// halt, backs up and starts over, and tells the vehicle's engine sound all about it.
class LappingVehicle : public Component {
public:
    static constexpr float kIdleRpm = 650;

    Ref<QenSomMotorNovo> sound;
    std::vector<Ref<Object>> wheels;
    float radius = 8;
    float wheelRadius = 0.4f;

private:
    void onFrame() override;

    float clock_ = 0;
};

} // namespace vantor

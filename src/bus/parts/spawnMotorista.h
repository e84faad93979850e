#pragma once

#include "platform/scene/Component.h"

namespace vantor {

/// Seats the driver's figure here.
class spawnMotorista : public Component {
public:
    Ref<Object> cloneAI; ///< Made at start, unless the template brings one.

private:
    void onStart() override;
};

} // namespace vantor

#pragma once

#include "platform/scene/Component.h"

namespace vantor {

/// An example: logs a mouse click on its object's collider.
class CliqueBotao : public Component {
private:
    void onFrame() override;

    bool pressedHere_ = false;
};

} // namespace vantor

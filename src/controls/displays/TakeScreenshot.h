#pragma once

#include "platform/scene/Component.h"

namespace vantor {

/// F9 saves the screen in the data folder, under the first free number.
class TakeScreenshot : public Component {
private:
    void onFrame() override;

    int screenshotCount = 0;
};

} // namespace vantor

#pragma once

#include "controls/displays/FrameRate.h"
#include "platform/scene/Component.h"

#include <string>

namespace vantor {

class FloatingOrigin;
class Label;
class QENControlesBus;

/// The developer's figures, in the label of its own object: frame time, memory, distances, passengers, tiles.
class FPSDisplay : public Component {
public:
    // Wired by the bus loader.
    Ref<QENControlesBus> ctrlBus;
    bool jaAchouCtrlBus = false;

private:
    void onCreate() override;
    void onFrame() override;
    std::string describeTrip() const;

    Ref<Label> texto;
    Ref<FloatingOrigin> scriptFloatingOrigin;
    FrameRate rate_;
};

} // namespace vantor

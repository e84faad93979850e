#pragma once

#include "sound/EngineSoundLayer.h"

namespace vantor {

/// An engine-sound layer of an AI vehicle. It gives up its voice before any sound of ordinary priority.
class QenSomMotorAI : public EngineSoundLayer {
private:
    int sourcePriority() const override { return 130; }
};

} // namespace vantor

#pragma once

#include "platform/scene/Component.h"

namespace vantor {

/// On request, merges the renderers under its object into one for each material. They must not move afterwards.
class QenStaticBatching : public Component {
public:
    void BatchaJa();
};

} // namespace vantor

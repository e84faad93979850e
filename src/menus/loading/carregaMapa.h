#pragma once

#include "platform/scene/Component.h"

namespace vantor {

/// The loading scene, where every road into a trip ends.
class carregaMapa : public Component {
    void onStart() override;
};

} // namespace vantor

#pragma once

#include "platform/scene/Component.h"

namespace vantor {

/// The developer's help text, in the label of its own object.
class InfoDisplay : public Component {
    void onFrame() override;
};

} // namespace vantor

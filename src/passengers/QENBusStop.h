#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace vantor {

/// A bus stop, on a trigger volume tagged `kTag`.
class QENBusStop : public Component {
public:
    static constexpr std::string_view kTag = "QENBusStop";

    bool ehEsquerda = false; ///< It lies on the bus's left.
};

} // namespace vantor

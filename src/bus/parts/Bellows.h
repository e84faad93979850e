#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace vantor {

/// Spreads the folds of an articulated bus's bellows between its two sections. Its object stands at the joint, on
/// the front section.
class Bellows : public Component {
public:
    Ref<Object> rearSection;
    std::vector<Ref<Object>> folds; ///< Children, front to back.
    float length = 1;

private:
    void onAfterFrame() override;
};

} // namespace vantor

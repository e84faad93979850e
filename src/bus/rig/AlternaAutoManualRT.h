#pragma once

#include "platform/scene/Component.h"

namespace vantor {

/// A built-in bus carries both rigs. At creation this keeps the one that the gearbox options ask for, and goes.
/// An articulated bus has a second one on its rear section.
class AlternaAutoManualRT : public Component {
public:
    Ref<Object> rodasClassico, rodasModular;

private:
    void onCreate() override;
};

} // namespace vantor

#pragma once

#include "platform/scene/Component.h"

namespace vantor {

class DotMatrix;
class QENControlesBus;

/// The air conditioning's display: the cabin's temperature or, just after a button, the target or the fan's level.
class QenDotMatrix : public Component {
public:
    Ref<QENControlesBus> scriptCtrlsBus;
    Ref<DotMatrix> scriptMatrixAr;
    Ref<Object> objMatrixAr; ///< Shown only while the air conditioning is on.

private:
    void onStart() override;
    void onFrame() override;
};

} // namespace vantor

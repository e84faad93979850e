#pragma once

#include "controls/displays/FrameRate.h"
#include "platform/scene/Object.h"

namespace vantor {

class Label;
class QENControlesBus;

/// The small display of frame rate and speed. It keeps measuring while hidden, for the dynamic view distance.
class FPSDisplayNovo : public Component {
public:
    static inline Ref<FPSDisplayNovo> instance;
    static inline int fps = 0;
    static inline bool mostrarFPSNovo = true;
    // The bus controller sets these while it is enabled.
    static inline Ref<QENControlesBus> ctrlBus;
    static inline bool temCtrlBus = false;

    Ref<Object> canvasFPSNovo; ///< Not this component's own object, which must stay active.
    Ref<Label> txtFPS;
    Ref<Label> txtVelocidade;

    void SalvaFPSNovo();

private:
    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;

    FrameRate rate_;
};

} // namespace vantor

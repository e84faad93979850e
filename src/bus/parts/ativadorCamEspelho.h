#pragma once

#include "platform/scene/Component.h"

namespace vantor {

class Camera;

/// Has the mirror camera of its object draw only every third frame, or every second for an important mirror.
class ativadorCamEspelho : public Component {
public:
    bool ehEspelhoImportante = false;

private:
    void onCreate() override;
    void onFrame() override;

    Ref<Camera> cameraDoEspelhoAtual;
    int contadorFrames = 0;
};

} // namespace vantor

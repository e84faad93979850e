#pragma once

#include "platform/scene/Component.h"

namespace vantor {

class Camera;

/// On the minimap's camera: it draws without haze, and widens its view over ground tagged "ZoomGPS".
class camGPSsemFog : public Component {
public:
    void AtualizaZoom();

private:
    void onStart() override;

    Ref<Camera> camGPS;
    float alturaNormal = 0;
    float alturaZoom = 0;
    bool previousFogState = false;
};

} // namespace vantor

#pragma once

#include "platform/scene/Component.h"

namespace vantor {

class Camera;

/// On a mirror's surface, whose renderer must report its visibility: the camera draws only while someone can see it.
class AtivaDesativaEspelhoAutomatico : public Component {
public:
    Ref<Camera> cameraToDisable;

private:
    void onCreate() override;
    void onBecameVisible() override;
    void onBecameInvisible() override;
};

} // namespace vantor

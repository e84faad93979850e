#pragma once

#include "platform/scene/Component.h"

namespace vantor {

/// The root of the preload scene. The first one outlives every scene; later ones go at once.
class qenRootPreload : public Component {
public:
    static constexpr const char* kSceneName = "XXPCPRELOAD";
    static inline Ref<qenRootPreload> instancia;

    void DestroiASiMesmo();

private:
    void onCreate() override;
};

} // namespace vantor

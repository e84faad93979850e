#pragma once

#include "platform/scene/Object.h"

namespace vantor {

/// Only one may live at a time. Despite its name it goes with its scene.
class qenPersistente : public Component {
public:
    static inline Ref<qenPersistente> instancia;
    static inline bool usarPersistencia = true;

private:
    void onCreate() override {
        if (!usarPersistencia) return;
        if (instancia) {
            object().destroy();
        } else {
            instancia = this;
        }
    }
};

} // namespace vantor

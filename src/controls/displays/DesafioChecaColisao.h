#pragma once

#include "platform/files/Log.h"
#include "platform/scene/Component.h"

namespace vantor {

/// Reports a crash during a challenge, for whoever sets the flag.
class DesafioChecaColisao : public Component {
public:
    static inline bool bateu = false;

private:
    void onCreate() override { bateu = false; }
    void onFrame() override {
        if (bateu) Log::error("Player bateu no desafio!");
    }
};

} // namespace vantor

#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace vantor {

/// Picks the edition's colour for the background of the menus.
class CorDaUI : public Component {
public:
    static inline bool ehModerna = false;
    static inline Color corUIAplicada = Color::black();

    bool setModerna = false;
    Color corClassica;
    Color corModerna;
    Color corRodoviario;

    static void SetCorUICamera();

private:
    void onCreate() override;
};

} // namespace vantor

#pragma once

#include "controls/onscreen/HeldButton.h"

namespace vantor {

/// The horn button. It alone reads the horn's key, so it must stay active in every scheme.
class Buzina : public HeldButton {
public:
    static inline bool buzinaTocando = false;

private:
    void PressEvent() override { buzinaTocando = true; }
    void ReleaseEvent() override { buzinaTocando = false; }
    void onFrame() override;
    void onDisable() override;
};

} // namespace vantor

#pragma once

#include "controls/onscreen/HeldButton.h"

namespace vantor {

/// One of the two steering arrows. It hides itself outside their scheme.
class SteeringArrow : public HeldButton {
protected:
    explicit SteeringArrow(float side) : side_(side) {}

private:
    void PressEvent() override;
    void ReleaseEvent() override;
    void onEnable() override;

    float side_;
};

struct controleSetaEsq : SteeringArrow {
    controleSetaEsq() : SteeringArrow(-1) {}
};

struct controleSetaDir : SteeringArrow {
    controleSetaDir() : SteeringArrow(1) {}
};

} // namespace vantor

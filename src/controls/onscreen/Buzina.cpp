#include "controls/onscreen/Buzina.h"

#include "controls/QenInputConstants.h"
#include "platform/input/Input.h"

namespace vantor {

void Buzina::onFrame() {
    if (Input::pressed(QenInputConstants::strHorn)) PressEvent();
    if (Input::released(QenInputConstants::strHorn)) ReleaseEvent();
}

void Buzina::onDisable() {
    HeldButton::onDisable();
    ReleaseEvent(); // The key may be down too.
}

} // namespace vantor

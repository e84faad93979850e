#include "controls/onscreen/HeldButton.h"

namespace vantor {

void HeldButton::onPointerDown(const PointerEvent&) {
    held_ = true;
    PressEvent();
}

void HeldButton::letGo() {
    // The flag is cleared first, so a pointer release followed by hiding calls ReleaseEvent only
    // once.
    if (std::exchange(held_, false)) ReleaseEvent();
}

} // namespace vantor

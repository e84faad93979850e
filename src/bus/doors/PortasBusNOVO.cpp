/*
 * Maps a released key to a door by its row in a table, flipping at most one door a frame.
 */
#include "bus/doors/PortasBusNOVO.h"

#include "platform/input/Input.h"

namespace vantor {

void PortasBusNOVO::onFrame() {
    constexpr Key kKeys[][2] = {
        {Key::KeypadDivide, Key::F5}, {Key::KeypadMultiply, Key::F6}, {Key::KeypadMinus, Key::F7}, {Key::F8, Key::F8}};
    for (int i = 0; i < int(std::size(kKeys)); ++i) {
        if (!Input::released(kKeys[i][0]) && !Input::released(kKeys[i][1])) continue;
        // Row 1 with Shift held, such as Shift+F6, flips the second left door.
        if (const auto chosen = door(Input::shiftHeld(), i)) chosen->tahAberta = !chosen->tahAberta;
        return;
    }
}

} // namespace vantor

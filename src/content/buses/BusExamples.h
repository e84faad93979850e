#pragma once

namespace vantor {

class Object;

/// Parks, along the parent's z, what no playable bus uses: a bus with the older controller, sign and livery
/// components, which follows the player's light switches, and a luggage trailer behind it.
void addBusExamples(Object& parent);

} // namespace vantor

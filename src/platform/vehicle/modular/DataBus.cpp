/*
 * Scales analogue inputs to the bus's integers, bounded first so that the product, at most 1000 *
 * 10000, fits an int.
 */
#include "platform/vehicle/modular/DataBus.h"

#include "platform/vehicle/Quantities.h"

namespace vantor {

void DataBus::setAnalogue(InputData::Item item, float value) {
    constexpr float kWidestInput = 1000.0f;
    set(Channel::Input, item, static_cast<int>(bounded(value, -kWidestInput, kWidestInput) * kInputScale));
}

} // namespace vantor

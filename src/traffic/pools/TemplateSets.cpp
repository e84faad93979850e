/*
 * Draws random templates for the traffic pools to copy.
 */
#include "traffic/pools/TemplateSets.h"

#include "platform/math/Random.h"

namespace vantor {

TemplatePtr pickTemplate(const TemplateList& list) { return list.empty() ? nullptr : Random::shared().pick(list); }

Ref<Object> QENAI_VehicleSlots::GetCar() const {
    constexpr float kSpecialShare = 0.05f;
    // About one car in twenty is drawn from the special vehicles instead of the ordinary list.
    return Random::value() <= kSpecialShare ? GetSpecial() : instantiate(pickTemplate(prefabsCars));
}

} // namespace vantor

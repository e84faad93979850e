#pragma once

#include "content/vehicles/RoadModels.h"
#include "platform/scene/Template.h"
#include "traffic/trains/QenTrem1Pool.h"

namespace vantor {

/// With a driver. A tractor comes with a trailer.
TemplatePtr trafficCarTemplate(bodywork::RoadStyle style, std::uint32_t paint);
/// The same car with the older driver.
TemplatePtr olderTrafficCarTemplate(bodywork::RoadStyle style, std::uint32_t paint);
TemplatePtr parkedCarTemplate(bodywork::RoadStyle style, std::uint32_t paint);
/// One of the built-in buses, which must be rigid.
TemplatePtr trafficBusTemplate(const std::string& code);
/// It stands behind its root, and runs to `firstNode` unless a rail node gives it another.
TemplatePtr trainTemplate(TiposTrem kind, Ref<Object> firstNode = {});
/// The models alone.
void addStandingTrain(Object& root, TiposTrem kind);

} // namespace vantor

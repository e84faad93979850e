#pragma once

// Buses to look at: renderers only, with no physics and no game components. The origin is on the road, halfway
// along the bus, and +z is forward.

#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Template.h"

namespace vantor {

struct BusDescription;
class Renderer;

/// The whole bus with its saloon, for a showroom: the template "busModels/<code>".
TemplatePtr displayBusTemplate(const BusDescription& bus);
/// The closed outside alone, for traffic: "busExteriors/<code>". Its wheels are the children "WLL1", "WRR1", "WLL2" ...
/// and its lamps "lights_ext_low_beam", "lights_ext_break", "lights_ext_left_blinkers" and so on, which glow with
/// the picture "onibus/trimLit". An articulated bus stays straight.
TemplatePtr exteriorBusTemplate(const BusDescription& bus);

/// What takes the livery, on the front section or on the rear one.
std::vector<Ref<Renderer>> liveryRenderers(Object& displayBus, bool rearSection = false);
/// A missing picture leaves its section as it is.
void setLivery(Object& displayBus, const TexturePtr& front, const TexturePtr& rear = {});

void setBuiltInLivery(Object& displayBus, const std::string& code, const std::string& liveryName);

} // namespace vantor

// What a lamp sheds on its surroundings, and the exhaust.
#include "bus/QENControlesBus.h"
#include "content/buses/BusEffects.h"
#include "content/buses/model/Solids.h"
#include "content/buses/player/PlayerBus.h"
#include "core/QENCONTROL.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"

namespace vantor {

namespace {

constexpr Color kAmber = Color::hex(0xff9a1e);

/// A patch of colour on the road, which by day would not show.
Object& addPool(Object& body, const char* name, Vec2 at, float radius, Color color) {
    // `at` lies in the ground plane: its y becomes the object's z. The patch floats 0.06 up so
    // that the road does not cover it.
    Object& object = addSwitchedOff(body, name, {at.x, 0.06f, at.y});
    // By day the object exists without a renderer, so the controller still has something to
    // switch. The flag is read once, while the bus is being built.
    if (!QENCONTROL::EhNoite) return object;
    const MaterialPtr material = makeMaterial(Shader::LightPool, color, busTexture("glow"));
    material->decalLevel = 3;
    // The plate is made upright and has to be turned to lie flat. As a mere glow it must not cast
    // a shadow.
    addRenderer(object, coachwork::solids::plate(2 * radius, 2 * radius).turned({90, 0, 0}).toMesh(), material)
        .castShadows = false;
    return object;
}

Object& addSaloonLight(const BusChassis& chassis, int section) {
    const BusDescription& bus = chassis.bus();
    // Position and range follow the section's length. One of 10 m gets its light 4.2 m from its
    // rear end, a little behind the middle, with a range of 7 m.
    const float length = bus.frontOf(section) - bus.rearOf(section);
    Object& object = addSwitchedOff(*chassis.bodies[section], "saloon light",
                                    {0, bus.body.height - 0.5f, bus.rearOf(section) + length * 0.42f});
    Light& light = object.add<Light>();
    light.color = Color::hex(0xf2f6ff);
    light.intensity = 0.22f; // Only for the passengers: more would show through the body.
    light.range = length * 0.7f;
    // Keeps the light to the bus's own layers, so it does not brighten the road or whatever stands
    // beside the bus.
    light.cullingMask = kBusLayers;
    return object;
}

} // namespace

// Needs the finished chassis from addBusModels, since the lamps hang on its bodies. It fills the
// controller's fields with objects that start switched off.
void addBusLights(const BusChassis& chassis, BusController& controller) {
    const BusDescription& bus = chassis.bus();
    // The last body carries the tail: the rear section of an articulated bus, otherwise the root
    // itself. Its glows then swing round with it.
    Object& tail = *chassis.bodies.back();
    const float behind = bus.z(bus.body.length) - 1;
    // Higher than the real lamps, so that the light meets the road at an angle that shows.
    const Vec3 beams{0, 1.7f, bus.z(0.2f)};
    // Both beams must exist before makeHeadlampBeams, which takes them by reference. They share
    // one point near the front end.
    controller.objluzFarolBaixo[Completo] = addSwitchedOff(chassis.root, "low beam", beams);
    controller.objluzFarolAlto[Completo] = addSwitchedOff(chassis.root, "high beam", beams);
    makeHeadlampBeams(*controller.objluzFarolBaixo[Completo], *controller.objluzFarolAlto[Completo], controller);
    controller.objluzFreio[Completo] = addPool(tail, "brake glow", {0, behind}, 3, Color::hex(0xb01208));
    // Further back and wider than the brake glow, so the two patches overlap without coinciding.
    controller.objluzRe[Completo] = addPool(tail, "reverse glow", {0, behind - 1.5f}, 4.5f, Color::grey(0.8f));
    controller.objluzSetaEsquerda[Completo] = addPool(tail, "left glow", {-bus.halfWidth(), behind}, 2, kAmber * 0.6f);
    controller.objluzSetaDireita[Completo] = addPool(tail, "right glow", {bus.halfWidth(), behind}, 2, kAmber * 0.6f);
    controller.objLuzInternaUnicaMobile[Completo] = addSaloonLight(chassis, 0);
    // The T1 entry is set only when there is a second section to light.
    if (bus.sectionCount() > 1) controller.objLuzInternaUnicaMobile[T1] = addSaloonLight(chassis, 1);
    addBlinkerZones(controller, bus.halfWidth(), bus.body.length);
    makeExhaust(tail.addChild("fumacaEscapamento", chassis.kit.model().exhaust, {4, 180, 0}), controller);

    // Two textures serve all the lit states: one for the panel and its needles, the other for
    // lamps, interior and stop request. Changing either changes everything that shares it.
    controller.imgPainelAceso = busTexture("panelLit");
    controller.imgPonteirosAcesos = controller.imgPainelAceso;
    controller.texLanternasExtAcesas = busTexture("trimLit");
    controller.texLampadasAcesa = controller.texLanternasExtAcesas;
    controller.imgInteriorAceso = controller.texLanternasExtAcesas;
    controller.imgParadaSolicitadaAcesa = controller.texLanternasExtAcesas;
}

} // namespace vantor

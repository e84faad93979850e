// What a lamp sheds on its surroundings, and the exhaust.
#include "bus/QENControlesBus.h"
#include "content/buses/model/Solids.h"
#include "content/buses/player/PlayerBus.h"
#include "core/QENCONTROL.h"
#include "platform/physics/Collider.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"

namespace vantor {

namespace {

constexpr LayerMask kBusLayers = layerBit(QENControlesBus::kBusLayer) | layerBit(QENControlesBus::kClickableLayer);
constexpr Color kAmber = Color::hex(0xff9a1e);

Object& addSwitchedOff(Object& parent, const char* name, Vec3 position = {}, Vec3 euler = {}) {
    Object& object = parent.addChild(name, position, euler);
    object.setActive(false);
    return object;
}

Object& addBeam(const BusChassis& chassis, BusController& controller, const char* name, float dip, float range,
                float cone) {
    // Higher than the real lamps, so that the light meets the road at an angle that shows.
    Object& object = addSwitchedOff(chassis.root, name, {0, 1.7f, chassis.bus().z(0.2f)}, {dip, 0, 0});
    Light& light = object.add<Light>();
    light.type = Light::Type::Spot;
    light.color = Color::hex(0xfff1d6);
    light.intensity = 3.2f;
    light.range = range;
    light.spotAngle = cone;
    light.cullingMask = ~kBusLayers;
    controller.luzesDoBusao.emplace_back(light);
    return object;
}

/// A patch of colour on the road, which by day would not show.
Object& addPool(Object& body, const char* name, Vec2 at, float radius, Color color) {
    Object& object = addSwitchedOff(body, name, {at.x, 0.06f, at.y});
    if (!QENCONTROL::EhNoite) return object;
    const MaterialPtr material = makeMaterial(Shader::LightPool, color, busTexture("glow"));
    material->decalLevel = 3;
    addRenderer(object, coachwork::solids::plate(2 * radius, 2 * radius).turned({90, 0, 0}).toMesh(), material)
        .castShadows = false;
    return object;
}

Object& addSaloonLight(const BusChassis& chassis, int section) {
    const BusDescription& bus = chassis.bus();
    const float length = bus.frontOf(section) - bus.rearOf(section);
    Object& object = addSwitchedOff(*chassis.bodies[section], "saloon light",
                                    {0, bus.body.height - 0.5f, bus.rearOf(section) + length * 0.42f});
    Light& light = object.add<Light>();
    light.color = Color::hex(0xf2f6ff);
    light.intensity = 0.22f; // Only for the passengers: more would show through the body.
    light.range = length * 0.7f;
    light.cullingMask = kBusLayers;
    return object;
}

Object& addBlinkerZone(const BusChassis& chassis, float side) {
    constexpr float kLane = 3;
    const BusDescription& bus = chassis.bus();
    Object& zone = addSwitchedOff(chassis.root, side < 0 ? "trgSetaEsquerda" : "trgSetaDireita");
    zone.setTag("PlayerBlinkerLights");
    addBoxTrigger(zone, {kLane, 3, bus.body.length}, {side * (bus.halfWidth() + kLane / 2), 1.5f, 0});
    return zone;
}

void addExhaust(const BusChassis& chassis, BusController& controller) {
    Object& pipe = chassis.bodies.back()->addChild("fumacaEscapamento", chassis.kit.model().exhaust, {4, 180, 0});
    ParticleSystem& smoke = pipe.add<ParticleSystem>();
    smoke.setMaterial(makeMaterial(Shader::Blended, {}, busTexture("smoke")));
    smoke.playOnEnable = false;
    smoke.lifetime = 0.9f;
    smoke.speed = 1.4f;
    smoke.acceleration = {0, 0.7f, 0};
    smoke.startSize = 0.12f;
    smoke.endSize = 0.8f;
    smoke.startColor = Color::hex(0x55565a, 0.14f);
    smoke.endColor = Color::hex(0x9a9ca0, 0);
    smoke.maxParticles = 100;
    controller.fumacaEscapamento = smoke;
}

} // namespace

void addBusLights(const BusChassis& chassis, BusController& controller) {
    const BusDescription& bus = chassis.bus();
    Object& tail = *chassis.bodies.back();
    const float behind = bus.z(bus.body.length) - 1;
    controller.objluzFarolBaixo[Completo] = addBeam(chassis, controller, "low beam", 13, 48, 78);
    controller.objluzFarolAlto[Completo] = addBeam(chassis, controller, "high beam", 3, 110, 42);
    controller.objluzFreio[Completo] = addPool(tail, "brake glow", {0, behind}, 3, Color::hex(0xb01208));
    controller.objluzRe[Completo] = addPool(tail, "reverse glow", {0, behind - 1.5f}, 4.5f, Color::grey(0.8f));
    controller.objluzSetaEsquerda[Completo] = addPool(tail, "left glow", {-bus.halfWidth(), behind}, 2, kAmber * 0.6f);
    controller.objluzSetaDireita[Completo] = addPool(tail, "right glow", {bus.halfWidth(), behind}, 2, kAmber * 0.6f);
    controller.objLuzInternaUnicaMobile[Completo] = addSaloonLight(chassis, 0);
    if (bus.sectionCount() > 1) controller.objLuzInternaUnicaMobile[T1] = addSaloonLight(chassis, 1);
    controller.trgSetaEsquerda = addBlinkerZone(chassis, -1);
    controller.trgSetaDireita = addBlinkerZone(chassis, 1);
    addExhaust(chassis, controller);

    controller.imgPainelAceso = busTexture("panelLit");
    controller.imgPonteirosAcesos = controller.imgPainelAceso;
    controller.texLanternasExtAcesas = busTexture("trimLit");
    controller.texLampadasAcesa = controller.texLanternasExtAcesas;
    controller.imgInteriorAceso = controller.texLanternasExtAcesas;
    controller.imgParadaSolicitadaAcesa = controller.texLanternasExtAcesas;
}

} // namespace vantor

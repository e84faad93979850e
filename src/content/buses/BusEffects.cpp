/*
 * Fits a bus with headlamp beams, blinker zones and exhaust smoke. Each function adds components
 * to the objects it is given or creates, and leaves references to them in the BusController.
 */
#include "content/buses/BusEffects.h"

#include "content/buses/BusKit.h"
#include "platform/physics/Collider.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"

namespace vantor {
namespace {

Light& makeBeam(Object& object, float dip, float range, float cone) {
    object.setLocalEuler({dip, 0, 0});
    Light& light = object.add<Light>();
    light.type = Light::Type::Spot;
    light.color = Color::hex(0xfff1d6);
    light.intensity = 3.2f;
    light.range = range;
    light.spotAngle = cone;
    // Leaves out the bus's own layers, so the beams do not light the bodywork that they start
    // from.
    light.cullingMask = ~kBusLayers;
    return light;
}

} // namespace

Object& addSwitchedOff(Object& parent, const char* name, Vec3 position) {
    Object& object = parent.addChild(name, position);
    object.setActive(false);
    return object;
}

void makeHeadlampBeams(Object& low, Object& high, BusController& controller) {
    // The low beam is appended before the high one, which fixes their order in luzesDoBusao.
    controller.luzesDoBusao.emplace_back(makeBeam(low, 13, 48, 78));
    controller.luzesDoBusao.emplace_back(makeBeam(high, 3, 110, 42));
}

void addBlinkerZones(BusController& controller, float halfWidth, float length) {
    constexpr float kLane = 3;
    const auto addZone = [&](const char* name, float side) -> Object& {
        Object& zone = addSwitchedOff(controller.object(), name);
        zone.setTag("PlayerBlinkerLights");
        // The zone begins at the bus's side: with a halfWidth of 1.25 its centre lies at 2.75, and
        // it spans 1.25 to 4.25 sideways and 0 to 3 in height.
        addBoxTrigger(zone, {kLane, 3, length}, {side * (halfWidth + kLane / 2), 1.5f, 0});
        return zone;
    };
    controller.trgSetaEsquerda = addZone("trgSetaEsquerda", -1);
    controller.trgSetaDireita = addZone("trgSetaDireita", 1);
}

void makeExhaust(Object& pipe, BusController& controller) {
    ParticleSystem& smoke = pipe.add<ParticleSystem>();
    smoke.setMaterial(makeMaterial(Shader::Blended, {}, busTexture("smoke")));
    smoke.playOnEnable = false;
    // In its 0.9 seconds a puff drifts about 1.4 × 0.9 = 1.26 along the pipe and rises about 0.28,
    // while it grows and fades out.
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

} // namespace vantor

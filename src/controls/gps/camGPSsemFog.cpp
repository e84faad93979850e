/*
 * Switches the haze off around each render of its camera, and on a timer sets the camera's view
 * size from the tag of whatever lies straight ahead of it.
 */
#include "controls/gps/camGPSsemFog.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"

namespace vantor {
namespace {

constexpr float kWideFactor = 3;
constexpr float kFirstLook = 10;
constexpr float kLookPeriod = 5;
constexpr float kLookReach = 300;

} // namespace

void camGPSsemFog::onStart() {
    camGPS = object().get<Camera>();
    // The size at start is the base for both zooms: 100 would give 300 for the wide one.
    alturaNormal = camGPS->orthographicSize;
    alturaZoom = kWideFactor * alturaNormal;
    // The haze setting is shared by the whole environment, so it is saved here and put back after
    // this camera's render.
    camGPS->beforeRender = [this] { previousFogState = std::exchange(environment().haze, false); };
    camGPS->afterRender = [this] { environment().haze = previousFogState; };
    repeatTimer("AtualizaZoom", kFirstLook, kLookPeriod, [this] { AtualizaZoom(); });
}

void camGPSsemFog::AtualizaZoom() {
    const auto objectHit = Physics::raycast({object().position(), object().forward()}, kLookReach);
    // When the ray hits nothing, the last zoom stays.
    if (!objectHit) return;
    const bool ehPraDarZoom = objectHit->collider->object().hasTag("ZoomGPS");
    camGPS->orthographicSize = ehPraDarZoom ? alturaZoom : alturaNormal;
}

} // namespace vantor

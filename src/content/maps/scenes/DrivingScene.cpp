/*
 * Builds the objects that driving scenes share, and the contents of two companion scenes. The main
 * function makes the camera first and hangs the controller, the bus loader and the floating origin
 * on it. It then makes the lights and stores them in the controller, from which the HUD's sun is
 * taken.
 */
#include "content/maps/scenes/DrivingScene.h"

#include "content/hud/DrivingHud.h"
#include "content/maps/scenery/Atlas.h"
#include "content/maps/scenery/Fixtures.h"
#include "content/maps/scenery/SceneryMaterials.h"
#include "content/traffic/TrafficContent.h"
#include "controls/gps/LineRendererGPS.h"
#include "core/QENCONTROL.h"
#include "mods/obj/CarregaBusao.h"
#include "platform/audio/Audio.h"
#include "platform/render/Camera.h"
#include "platform/render/Effects.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Template.h"
#include "world/props/BeachUmbrellas.h"
#include "world/props/StopPosters.h"
#include "world/tiles/FloatingOrigin.h"
#include "world/tiles/FloatingOriginMove.h"

#include <tuple>

namespace vantor {
namespace {

// The direction comes from the object's rotation alone; its position stays at the default.
Light& addSkyLight(const char* name, Vec3 euler, Color color, float intensity) {
    Object& object = Object::create(name);
    object.setLocalEuler(euler);
    auto& light = object.add<Light>();
    light.type = Light::Type::Directional;
    light.color = color;
    light.intensity = intensity;
    return light;
}

Object& addMainCamera() {
    Object& object = Object::create("Main Camera");
    object.setTag(kMainCameraTag);
    object.setLocalPosition({0, 20, 0});
    // Draws each layer but the minimap's, whose objects would otherwise show up in the driving
    // view.
    object.add<Camera>().cullingMask = ~layerBit(kMinimapLayer);
    object.add<AudioListener>();
    object.add<PostProcessing>();
    // This effect and the three below are added switched off, so the components can be found on
    // the camera but do nothing until something enables them.
    object.add<Bloom>().setEnabled(false);
    object.add<AmbientOcclusion>().setEnabled(false);
    object.add<Tonemapping>().setEnabled(false);
    object.add<Antialiasing>().setEnabled(false);
    return object;
}

} // namespace

std::pair<Ref<Light>, Ref<Light>> addSunAndMoon() {
    Light& sun = addSkyLight("Sun", kSunEuler, Color::hex(0xfff4e0), 1.2f);
    Light& moon = addSkyLight("Moon", {55, 40, 0}, Color::hex(0x6478a8), 0);
    // The moon starts both disabled and at zero intensity, so showing it takes a change to each.
    moon.setEnabled(false);
    return {sun, moon};
}

void addStopPosters() {
    auto& posters = Object::create("Posters").add<anunciosQenPontos>();
    for (int i = 0; i < Atlas::kPosters; ++i)
        posters.texturasPontoAqui.push_back(sceneryTexture("posters/" + std::to_string(i)));
}

void addUmbrellaPool() {
    constexpr int kLooks = 12;
    auto& pool = Object::create("Umbrellas").add<BeachUmbrellaPool>();
    // A fixed seed gives the same looks on each run. They share one generator, so a look depends
    // on those made before it.
    Rng rng(kLooks);
    for (int i = 0; i < kLooks; ++i) pool.looks.push_back(Fixtures::beachUmbrella(rng));
    pool.renderer = addRenderer(pool.object(), std::make_shared<Mesh>(), sceneryMaterial(Layer::Props));
}

Object& addDrivingScene() {
    Object& camera = addMainCamera();
    auto& control = camera.add<QENCONTROL>();
    camera.add<CarregaBusao>();
    camera.add<FloatingOrigin>();

    // Must come before the HUD is added, since that call reads the sun through `lampadaSol`.
    std::tie(control.lampadaSol, control.lampadaLua) = addSunAndMoon();

    addTrafficSystem();
    Object::create("FloatingOriginMove").add<FloatingOriginMove>();
    instantiate(Resources::load<Template>("DicCacheMods"));
    addDrivingHud(camera, control.lampadaSol->object());
    return camera;
}

} // namespace vantor

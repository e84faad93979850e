/*
 * Sets up the 3D view behind a menu and puts buses on its stand. A Showroom is made through
 * roadside() or turntable(), which place the stand and frame the camera; showBus() then swaps the
 * model and frames it by its real length. The object holds references to things in the scene, so
 * copies act on the same camera, sun and stand, and const methods can still change them. The bus
 * itself is not stored but found by its name under the stand.
 */
#include "content/menus/Showroom.h"

#include "content/buses/BusDescription.h"
#include "content/buses/DisplayBus.h"
#include "content/maps/scenery/SceneryMaterials.h"
#include "content/menus/FrameHook.h"
#include "content/menus/Seafront.h"
#include "core/QENCONTROL.h"
#include "core/QenPrefs.h"
#include "menus/MenuScripts.h"
#include "menus/choices/TripCatalog.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Time.h"

#include <algorithm>

namespace vantor {
namespace {

// Frames the view until a bus with a known length is shown.
constexpr float kCoachLength = 14;

Camera& addMenuCamera() {
    // The last trip may have left these behind.
    Graphics::setRenderScale(1);
    Time::setScale(1);
    Input::setCursorVisible(true);
    Object& object = Object::create("Main Camera");
    object.setTag(kMainCameraTag);
    return object.add<Camera>();
}

} // namespace

// The sun must exist before setWeather(), which writes its colour, strength and shadows.
Showroom::Showroom() {
    camera_ = addMenuCamera();
    camera_->fieldOfView = 36;
    camera_->nearClip = 1;
    camera_->farClip = 420;
    camera_->allowMsaa = true;

    sun_ = Object::create("Sun").add<Light>();
    sun_->type = Light::Type::Directional;
    sun_->object().setLocalEuler({38, 38, 0});
    addSeafront();
    setWeather(false, false);
    stand_ = Object::create("Stand");
}

void Showroom::addPlainBackground() {
    Camera& camera = addMenuCamera();
    camera.background = Camera::Background::Color;
    camera.object().add<corDaUiCarrega>();
}

// For 14 m the camera looks at x = -2.8, z = 12 from a distance of 15.5, so it stands near x =
// -14, z = 1.3, out on the road.
Showroom Showroom::roadside() {
    Showroom room;
    room.stand_->setPose({0, 0, kSeafrontLane}, fromEuler({0, -90, 0}));
    room.frame(kCoachLength);
    return room;
}

Showroom Showroom::turntable() {
    Showroom room;
    // Must be set before frame(), which chooses the camera position by it.
    room.turning_ = true;
    room.stand_->setLocalEuler({0, 112, 0});
    room.frame(kCoachLength);
    return room;
}

Object& Showroom::eye() const { return camera_->object(); }

// The distance grows with the bus. At 4:3 the factor is (16/9) / (4/3) = 1.33, and from 16:9
// upwards it stays at 1, so a wide window does not bring the camera closer.
void Showroom::frame(float busLength) const {
    // A window narrower than 16:9 needs the camera further off.
    const float room = std::max(1.0f, 16.0f / 9 / camera_->aspect());
    if (turning_) {
        const float distance = (busLength * 1.3f + 4) * room;
        eye().setPosition({0, 3.2f, -distance});
        // Aims to the right of the stand, at x = 3.4 for 14 m, which moves the bus to the left of
        // the picture.
        eye().lookAt({distance * 0.155f, 1.5f, 0});
    } else {
        const Vec3 focus{-busLength * 0.2f, 2.15f, kSeafrontLane};
        const float distance = (busLength * 0.5f + 8.5f) * room;
        eye().setPosition(focus + Vec3(-0.72f * distance, 0.1f, -0.69f * distance));
        eye().lookAt(focus);
    }
}

void Showroom::showBus(const std::string& code) const {
    // Destroyed at once and before the new model arrives, since both carry the name "Bus" and
    // bus() looks it up by that name.
    if (const Ref<Object> old = bus()) old->destroyNow();
    const BusDescription* description = findBusDescription(code);
    // The old bus is already gone here, so an unknown code leaves the stand empty and the camera
    // where it was.
    if (!description) return;
    const Ref<Object> model = instantiateUnder(Resources::load<Template>("busModels/" + code), *stand_);
    model->setName("Bus");
    model->setLayerOfTree(kBusLayer);
    frame(description->body.length);
    showPaintAtOnce();
}

// Covers the front and the rear section, and skips empty renderers and materials without a
// texture.
void Showroom::showPaintAtOnce() const {
    if (!bus()) return;
    for (bool rearSection : {false, true})
        for (const auto& renderer : liveryRenderers(*bus(), rearSection))
            if (renderer && renderer->material().texture) renderer->material().texture->needAtOnce();
}

void Showroom::showLastBus() const {
    const std::string code = QenPrefs::GetString("bus", "");
    // The stored code counts only while that bus is offered. Otherwise the stored livery is not
    // looked at either.
    if (std::ranges::count(offeredBuses(), code) == 0) {
        showBus(QENCONTROL::ehRodoviario ? "PAR1200" : "Mi2M");
        return;
    }
    showBus(code);
    const std::string livery = QenPrefs::GetString("skin", "");
    // The bus is already on the stand, so a livery that is not offered leaves it in the paint it
    // came with.
    if (std::ranges::count(offeredLiveries(code), livery) == 0) return;
    setBuiltInLivery(*bus(), code, livery);
    showPaintAtOnce();
}

void Showroom::paint(const std::string& code, const TexturePtr& front, const TexturePtr& rear) const {
    if (!bus()) return;
    // The default goes on first and the pictures over it. In the reverse order it would cover
    // them.
    setBuiltInLivery(*bus(), code, "default");
    setLivery(*bus(), front, rear);
    showPaintAtOnce();
}

// Night wins over rain for the sky and the tint: with both set, the night sky is loaded and the
// rain grey is not used. Either one dims the sun to 0.5 and turns its shadows off, and the scenery
// is told about both.
void Showroom::setWeather(bool night, bool rain) const {
    Environment& world = environment();
    world.skybox = Resources::load<Material>(night  ? "imgsSkyBoxNoite/0"
                                             : rain ? "imgsSkyBoxDiaChuva/0"
                                                    : "imgsSkyBoxDia/0");
    world.refreshAmbient();
    const Color tint = night ? Color::hex(0x5c6a96) : rain ? Color::grey(0.85f) : Color::white();
    // Written after refreshAmbient(), so these three values have the last word over what it sets.
    world.ambientSky = Color::hex(0xa4bad4) * tint;
    world.ambientEquator = Color::hex(0xa9a6a0) * tint;
    world.ambientGround = Color::hex(0x666058) * tint;
    sun_->color = Color::hex(0xfff4e0) * tint;
    sun_->intensity = night || rain ? 0.5f : 1.1f;
    sun_->shadows = night || rain ? Light::Shadows::None : Light::Shadows::Soft;
    setSceneryMood(night, rain);
}

} // namespace vantor

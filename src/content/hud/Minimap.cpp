/*
 * Shows the surroundings of the bus as a live picture in the corner of the driving canvas. An
 * orthographic camera draws into a texture, and the canvas image displays that same texture. The
 * marker of the bus is a widget at a fixed place on the image, so it is not part of what the
 * camera sees. A rule run in every frame decides whether the map shows.
 */
#include "bus/QENControlesBus.h"
#include "content/hud/Hud.h"
#include "controls/gps/MinimapFollower.h"
#include "controls/gps/camGPSsemFog.h"
#include "core/QENCONTROL.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"

namespace vantor {
namespace {

constexpr float kSide = 180;
constexpr int kTextureSide = 256;
// Half of the picture's height, so 180 metres fill 180 canvas units: one unit to the metre.
constexpr float kHalfView = 90; ///< Metres.
constexpr float kDepthBelowBus = 80;

MinimapFollower& addCamera(const TexturePtr& picture) {
    Object& object = Object::create("cameraGPS");
    auto& camera = object.add<Camera>();
    auto& follower = object.add<MinimapFollower>();
    camera.orthographic = true;
    camera.orthographicSize = kHalfView;
    camera.farClip = follower.height + kDepthBelowBus;
    // Everything but the bus and its clickable parts is drawn; the marker stands for the bus
    // instead.
    camera.cullingMask = ~(layerBit(QENControlesBus::kBusLayer) | layerBit(QENControlesBus::kClickableLayer));
    camera.background = Camera::Background::Color;
    camera.backgroundColor = Color::hex(0x3c5237);
    camera.target = picture;
    camera.setEnabled(false);
    object.add<camGPSsemFog>();
    return follower;
}

} // namespace

void addMinimap(const Hud& hud) {
    const TexturePtr picture = Texture::renderTarget(kTextureSide, kTextureSide);
    Image& map = Ui::addPicture(hud.driving, "objMapaGPS", picture,
                                Place::at(Anchor::kTopRight, Vec2(Hud::kMargin), Vec2(kSide)));
    map.cornerRadius = Theme::kPanelRadius;
    map.borderWidth = 3;
    map.borderColor = Theme::kPanel;
    map.shadow = 8;
    MinimapFollower& follower = addCamera(picture);
    follower.display = hud.controls.objMapaGPS = map.object();

    // The follower's lead is a share of half the picture. A lead of 0.5, say, puts the marker 0.5
    // * 180 / 2 = 45 units off the centre, so a change of lead moves it too.
    const Place atBus = Place::at(Anchor::kCenter, {0, -follower.lead * kSide / 2}, {26, 26});
    Object& marker = Ui::addImage(map.object(), "Onibus", atBus, Theme::kPanel, kSide).object();
    Ui::addIcon(marker, "navigation", Place::fill(), 19, Theme::kAccent);
    // The switch is loaded when the scene is created, after this has been built.
    hud.always([&map, &controls = hud.controls] {
        map.object().setActive(QENCONTROL::userQuerGPS && !controls.interfaceIsHidden());
    });
}

} // namespace vantor

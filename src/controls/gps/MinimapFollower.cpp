#include "controls/gps/MinimapFollower.h"

#include "controls/QenMobileControls.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"

namespace vantor {
namespace {

/// Ten pictures a second move it by a pixel or two at town speeds, and each costs a whole extra pass over the scene.
constexpr float kRedrawSeconds = 0.1f;

} // namespace

void MinimapFollower::onAfterFrame() {
    const auto camera = object().get<Camera>();
    const Ref<Object> bus = QenMobileControls::instance ? QenMobileControls::instance->busaoJogador : nullptr;
    sinceDrawn_ += Time::realDelta();
    const bool due = bus && display && display->active() && sinceDrawn_ >= kRedrawSeconds;
    camera->setEnabled(due);
    if (!due) return;
    sinceDrawn_ = 0;
    const float heading = bus->euler().y;
    const Vec3 ahead = angleAxis(heading, kUp) * kForward * camera->orthographicSize * lead;
    object().setPose(bus->position() + ahead + kUp * height, fromEuler({90, heading, 0}));
}

} // namespace vantor

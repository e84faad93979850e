/*
 * Logs a click when the left button goes down over the object and is later let go, wherever the
 * pointer is by then.
 */
#include "core/examples/CliqueBotao.h"

#include "platform/files/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace vantor {
namespace {

bool isUnderMouse(const Object& object) {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return false;
    const auto hit = Physics::raycast(camera->screenPointToRay(Input::mousePosition()), camera->farClip,
                                      Physics::kDefaultRayLayers, Physics::Triggers::Ignore);
    return hit && &hit->collider->object() == &object;
}

} // namespace

void CliqueBotao::onFrame() {
    if (Input::pressed(Key::MouseLeft)) pressedHere_ = isUnderMouse(object());
    // Tested after the press, so both in one frame still count. The exchange clears the flag, so
    // each press logs once at most.
    if (Input::released(Key::MouseLeft) && std::exchange(pressedHere_, false)) Log::info("clicou {}", object().name());
}

} // namespace vantor

#include "content/traffic/Zones.h"

#include "platform/physics/Collider.h"
#include "traffic/QENAI_Traffic_System_Controller.h"

namespace vantor {

Object& addObjectAt(Object& parent, std::string name, const Spot& spot) {
    return parent.addChild(std::move(name), spot.position, {0, spot.yawDegrees(), 0});
}

Object& addRoadZone(Object& parent, std::string name, const Spot& middle, Vec2 size) {
    constexpr float kHeight = 7; // Room for a slope.
    Object& zone = addObjectAt(parent, std::move(name), middle);
    zone.setLayer(kIgnoreRaysLayer);
    addBoxTrigger(zone, {size.x, kHeight, size.y}, kUp);
    return zone;
}

Object& addBlocker(Object& parent, const Spot& spot) {
    Object& blocker = addObjectAt(parent, "Blocker", spot);
    blocker.setLayer(0);
    blocker.setTag(Traffic::strTagForceAIStop);
    addBoxTrigger(blocker, {2.2f, 4, 0.1f}, kUp);
    // Hides it from drivers who turn out of the junction: they would wait for a light that is not theirs.
    addBoxTrigger(blocker.addChild("Back"), {3.2f, 4.4f, 0.1f}, {0, 1, 0.12f});
    return blocker;
}

Object& addIdleGroup(Object& parent, std::string name) {
    Object& group = parent.addChild(std::move(name));
    group.setActive(false);
    return group;
}

} // namespace vantor

#include "world/props/BeachUmbrellas.h"

#include "platform/scene/Find.h"
#include "platform/scene/Object.h"
#include "world/CameraDistance.h"

#include <algorithm>

namespace vantor {
namespace {

struct Stand {
    Vec3 position;
    Quat rotation;
    float distance = 0;
};

/// The spots within reach of `eye`, nearest first, no more than `most`.
std::vector<Stand> nearestStands(Vec3 eye, float reach, size_t most) {
    std::vector<Stand> stands;
    for (const Ref<BeachUmbrellaSpots>& spots : findComponents<BeachUmbrellaSpots>()) {
        const Object& frame = spots->object();
        for (const BeachUmbrellaSpots::Place& place : spots->places) {
            const Vec3 position = frame.toWorldPoint(place.position);
            const float away = distance(position, eye);
            if (away <= reach) stands.push_back({position, frame.rotation() * fromEuler({0, place.yaw, 0}), away});
        }
    }
    const size_t kept = std::min(most, stands.size());
    std::ranges::partial_sort(stands, stands.begin() + std::ptrdiff_t(kept), {}, &Stand::distance);
    stands.resize(kept);
    return stands;
}

bool standsAt(const Object& umbrella, Vec3 position) {
    constexpr float kSameSpot = 0.01f;
    return umbrella.activeSelf() && distance(umbrella.position(), position) < kSameSpot;
}

} // namespace

void BeachUmbrellaPool::onStart() {
    for (const Ref<Object>& umbrella : umbrellas) {
        if (umbrella) umbrella->setActive(false);
    }
    repeatTimer("refresh", 0, period, [this] { refresh(); });
}

void BeachUmbrellaPool::refresh() {
    // What lies ahead is what is seen.
    constexpr float kLookAhead = 0.35f;
    const Ref<Camera> eye = Camera::main();
    Vec3 centre = mainCameraPosition();
    if (eye) centre += normalized(Vec3(eye->object().forward().x, 0, eye->object().forward().z)) * (reach * kLookAhead);
    std::vector<Stand> stands = nearestStands(centre, reach, umbrellas.size());

    // An umbrella that already stands on a wanted spot stays; the others go where they are missing.
    std::vector<Ref<Object>> free;
    for (const Ref<Object>& umbrella : umbrellas) {
        if (!umbrella) continue;
        const auto kept = std::ranges::find_if(stands, [&](const Stand& s) { return standsAt(*umbrella, s.position); });
        if (kept == stands.end())
            free.push_back(umbrella);
        else
            stands.erase(kept);
    }
    for (const Ref<Object>& umbrella : free) {
        if (stands.empty()) {
            umbrella->setActive(false);
            continue;
        }
        umbrella->setPosition(stands.back().position);
        umbrella->setRotation(stands.back().rotation);
        umbrella->setActive(true);
        stands.pop_back();
    }
}

} // namespace vantor

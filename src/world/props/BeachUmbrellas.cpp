#include "world/props/BeachUmbrellas.h"

#include "platform/geometry/MeshBuilder.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Find.h"
#include "platform/scene/Object.h"
#include "world/CameraDistance.h"

#include <algorithm>
#include <tuple>

namespace vantor {
namespace {

struct Stand {
    Vec3 position;
    Quat rotation;
    float distance = 0;
    size_t look = 0;
};

/// The spots within reach of `centre`, nearest first, no more than `most`; but first of all those close round the eye,
/// nearest to it first, which may stand behind it or beside it: one of them may be what the bus has run into.
std::vector<Stand> nearestStands(Vec3 eye, Vec3 centre, float reach, size_t most, size_t looks) {
    constexpr float kRoundTheEye = 40;
    std::vector<Stand> stands;
    for (const Ref<BeachUmbrellaSpots>& spots : findComponents<BeachUmbrellaSpots>()) {
        const Object& frame = spots->object();
        for (size_t i = 0; i < spots->places.size(); ++i) {
            const BeachUmbrellaSpots::Place& place = spots->places[i];
            const Vec3 position = frame.toWorldPoint(place.position);
            const float fromEye = distance(position, eye);
            const float away = fromEye < kRoundTheEye ? fromEye - kRoundTheEye : distance(position, centre);
            if (away > reach) continue;
            stands.push_back({position, frame.rotation() * fromEuler({0, place.yaw, 0}), away, i % looks});
        }
    }
    const size_t kept = std::min(most, stands.size());
    std::ranges::partial_sort(stands, stands.begin() + std::ptrdiff_t(kept), {}, &Stand::distance);
    stands.resize(kept);
    return stands;
}

} // namespace

void BeachUmbrellaPool::onStart() {
    if (renderer) renderer->setEnabled(false);
    repeatTimer("refresh", 0, period, [this] { refresh(); });
}

void BeachUmbrellaPool::refresh() {
    if (!renderer || looks.empty()) return;
    // What lies ahead is what is seen.
    constexpr float kLookAhead = 0.35f;
    const Vec3 eye = mainCameraPosition();
    Vec3 centre = eye;
    if (const Ref<Camera> camera = Camera::main()) {
        const Vec3 forward = camera->object().forward();
        centre += normalized(Vec3(forward.x, 0, forward.z)) * (reach * kLookAhead);
    }
    std::vector<Stand> stands = nearestStands(eye, centre, reach, size_t(std::max(most, 0)), looks.size());
    std::ranges::sort(stands, {}, [](const Stand& stand) { return std::tie(stand.position.x, stand.position.z); });

    std::vector<Vec3> standing;
    for (const Stand& stand : stands) standing.push_back(stand.position);
    if (standing == standing_) return;
    standing_ = std::move(standing);

    MeshBuilder umbrellas;
    const Mat4 toLocal = inverse(object().worldMatrix());
    for (const Stand& stand : stands) {
        umbrellas.transform = toLocal * composeMatrix(stand.position, stand.rotation);
        umbrellas.append(*looks[stand.look]);
    }
    renderer->setEnabled(!umbrellas.empty());
    renderer->setMesh(umbrellas.finish());
}

} // namespace vantor

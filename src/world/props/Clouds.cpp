/*
 * Fills a box with clouds and replaces those that drift out. The cluster spawns a first batch in
 * `onStart`, then tries one more after each cooldown while below its limit. Both classes share
 * `cloud_count_cur`: the cluster raises it for each cloud made, and the cloud lowers it on
 * leaving.
 */
#include "world/props/Clouds.h"

#include "platform/math/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Time.h"

namespace vantor {
namespace {

void reseedFromClock() { Random::seed(std::uint64_t(std::abs(Time::realNow() * 1000))); }

} // namespace

void cloud_behav::onCreate() { reseedFromClock(); }

void cloud_behav::onStart() {
    for (int i = 0; i <= cloud_count_max; ++i) spawn_cloud(true);
}

void cloud_behav::onFrame() {
    if (!spawn) return;
    // The cooldown runs even if the cluster is full and no cloud is made, so a freed place may
    // wait up to one interval.
    startRoutine(spawn_cldwn());
    spawn = false;
    spawn_cloud(false);
}

Routine cloud_behav::spawn_cldwn() {
    co_await seconds(float(spawn_interval));
    spawn = true;
}

void cloud_behav::spawn_cloud(bool start) {
    if (cloud_count_cur >= cloud_count_max) return;
    const TemplatePtr shapes[] = {cloud_1, cloud_2, cloud_3};
    new_cloud = instantiate(Random::shared().pick(shapes));
    if (!new_cloud) return;
    new_cloud->setParent(object());
    // Set after parenting, because the position is relative to the cluster.
    new_cloud->setLocalPosition(start_cloud_pos(start));
    ++cloud_count_cur;
}

Vec3 cloud_behav::start_cloud_pos(bool start) const {
    constexpr float kWindwardSide = 10;
    // Starting at 1 rather than 0 keeps a new cloud off the edge, where `cloud_self::onFrame`
    // would remove it.
    return {start ? Random::range(1.0f, clusterx) : kWindwardSide, Random::range(1.0f, clustery),
            Random::range(1.0f, clusterz)};
}

void cloud_self::onStart() {
    reseedFromClock();
    cld_behav = object().getInParents<cloud_behav>();
    const Ref<ParticleSystem> prt_sys = object().get<ParticleSystem>();
    if (!prt_sys) return;
    // The size follows the object's world scale: at 0.1, a draw of 900 gives 90.
    prt_sys->startSize = prt_sys->endSize = Random::range(900, 2500) * object().worldScale().x;
    prt_sys->roll = float(Random::range(1, 270));
}

void cloud_self::onFrame() {
    object().translate({speed, 0, speed * Time::delta()});
    if (!cld_behav) return;
    const Vec3 at = object().localPosition();
    // Height is not tested, since the drift is along x and z. A cloud without a cluster never gets
    // this far and is not removed here.
    if (at.x > 0 && at.x < cld_behav->clusterx && at.z > 0 && at.z < cld_behav->clusterz) return;
    object().destroy();
    --cld_behav->cloud_count_cur;
}

} // namespace vantor

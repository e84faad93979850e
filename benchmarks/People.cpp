/*
 * Times engine steps while sixty people walk towards one goal 1000 units away. Thirty are spawned
 * through the traffic code and thirty are taken from its pool, placed and sent off here. The pool
 * has to be created before either kind is asked for.
 */
#include "content/people/People.h"
#include "passengers/PedsQENSegueWayPoint.h"
#include "passengers/walkers/WaiPointPeds.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Time.h"
#include "traffic/QENAI_Traffic_System_Controller.h"

#include <benchmark/benchmark.h>

namespace vantor {
namespace {

/// Half are passengers and half pedestrians; all walk shoulder to shoulder, so that their triggers touch.
void sixtyPeopleWalking(benchmark::State& state) {
    constexpr int kOfEachKind = 30;
    Engine engine({});
    Time::setPhysicsStep(1 / 60.0f);
    registerPeople();
    Traffic::maxPeds = kOfEachKind;
    Traffic::CreateRandomPeoplePool();
    Object& goal = Object::create("goal");
    goal.setPosition({0, 0, 1000});
    goal.add<WaiPointPeds>();
    for (int i = 0; i < kOfEachKind; ++i) {
        Traffic::QENSpawnPedAgora({0.35f * i, 0, 0}, {}, goal);
        const Ref<Object> passenger = Traffic::randomPerson();
        // Neighbours are 0.35 apart, so each row spans 29 x 0.35 = 10.15, and this second row
        // starts 0.35 ahead of the first.
        passenger->setPosition({0.35f * i, 0, 0.35f});
        passenger->get<PedsQENSegueWayPoint>()->walkTo(goal);
        passenger->setActive(true);
    }
    for (auto _ : state) engine.step();
}
BENCHMARK(sixtyPeopleWalking)->Iterations(3000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vantor

/*
 * Times whole engine steps with loopback audio while a bus engine and a hundred vehicle engines
 * run around one listener. The sources are placed and recording starts before the timed loop,
 * which only steps the engine, so building the scene does not count.
 */
#include "platform/audio/Audio.h"
#include "content/sounds/BusSoundSet.h"
#include "content/sounds/TrafficSounds.h"
#include "platform/math/Random.h"
#include "sound/QenSomMotorManager.h"
#include "sound/QenSomMotorManagerAI.h"
#include "support/EngineTest.h"

#include <benchmark/benchmark.h>

namespace vantor {
namespace {

/// One frame of the player's bus among 100 vehicles. It includes the mixing, which a sound card does on another thread.
void BusyStreetFrame(benchmark::State& state) {
    const TempFolder data;
    Engine engine({.dataFolder = data.path(), .audio = AudioMode::Loopback});
    Object::create("Ears").add<AudioListener>();
    QenSomMotorManager& bus = addBusEngineSound(Object::create("Bus"), {});
    bus.isEngineOn = true;
    bus.engineCurrentRPM = 1500;
    for (int i = 0; i < 100; ++i) {
        Object& car = Object::create("Car");
        car.setPosition(Random::insideUnitSphere() * 100.0f);
        // The voices are dealt out in turn: of the 100 vehicles, 34 get voice 0 and 33 each get
        // voices 1 and 2.
        const TrafficSounds sounds = fitTrafficSounds(car, TrafficVoice(i % 3));
        sounds.manager->isEngineOn = true;
        sounds.manager->engineCurrentRPM = Random::value() * sounds.manager->maxRPMLimit;
    }
    Audio::startRecording();
    for (auto _ : state) engine.step();
}
BENCHMARK(BusyStreetFrame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vantor

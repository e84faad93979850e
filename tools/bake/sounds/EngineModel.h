#pragma once

#include "bake/sounds/Generators.h"

#include <array>

namespace vantor::synth {

/// What gives a four-stroke engine its own voice.
struct EngineModel {
    int cylinders;
    float unevenness;                 ///< How much the cylinders differ: the lope between the firing harmonics.
    float pipeSeconds;                ///< Round trip of a pulse in the exhaust pipe.
    std::array<Resonance, 3> muffler; ///< Colours the exhaust.
    std::array<Resonance, 4> block;   ///< Colours the combustion knock.
    float knock;                      ///< 1 for an old diesel, near 0 for petrol.
    float timingGearTeeth;
    float cabinHertz; ///< What lies above this hardly gets into the cabin.

    float firingHertz(float rpm) const { return rpm / 120.0f * float(cylinders); }
};

/// One run of an engine, as the separate sounds that a listener hears in different shares.
struct EngineRun {
    Signal exhaust;
    Signal knock;
    Signal intake;
    Signal gears;
};

/// `load` is 0 when coasting and 1 at full throttle; below 0 the cylinders only pump air.
EngineRun runEngine(const EngineModel& model, const Signal& like, const Shape& rpm, const Shape& load, Dice& dice);
/// A loop of a whole number of engine cycles.
EngineRun runSteadily(const EngineModel& model, float rpm, float load, Dice& dice);

Signal heardOutside(const EngineModel& model, const EngineRun& run, float load);
Signal heardInside(const EngineModel& model, const EngineRun& run, float load);

} // namespace vantor::synth

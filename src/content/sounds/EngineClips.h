#pragma once

#include <array>

namespace vantor {

/// An engine loop and the speed at which it was baked. The bake tool and the game both read these, so that a loop
/// played at rpm / `rpm` fires at the true rate.
struct EngineClip {
    const char* name;
    float rpm;
};

/// The lowest harmonics of a bus engine, for the whole range. They are kept out of the other loops: two loops that
/// both held the firing note would cancel each other in a crossfade.
inline constexpr EngineClip kEngineDrone{"drone", 1300.0f};
inline constexpr std::array<EngineClip, 4> kEngineBands{
    {{"idle", 650.0f}, {"low", 1100.0f}, {"mid", 1700.0f}, {"high", 2500.0f}}};
/// What the throttle adds.
inline constexpr std::array<EngineClip, 2> kEngineLoadBands{{{"load_low", 1100.0f}, {"load_high", 2100.0f}}};
/// The whole engine in one loop.
inline constexpr EngineClip kEngineWhole{"whole", 1400.0f};

/// A vehicle of the traffic has two loops, "traffic/<name>_idle" and "traffic/<name>_driving".
struct TrafficEngine {
    const char* name;
    float idleRpm;
    float drivingRpm;
};
inline constexpr TrafficEngine kCarEngine{"car", 850, 2600};
inline constexpr TrafficEngine kLorryEngine{"lorry", 620, 1500};
inline constexpr TrafficEngine kBusEngine{"bus", 650, 1600};
inline constexpr TrafficEngine kLocomotiveEngine{"locomotive", 320, 720};

} // namespace vantor

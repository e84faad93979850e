/*
 * Writes speed, gear, engine and wheel figures as one line, on request or at intervals from the
 * physics step. The timer adds up step times, so a line comes at the first step that reaches the
 * interval.
 */
#include "platform/vehicle/modular/ModularTelemetry.h"

#include "platform/files/Log.h"
#include "platform/scene/Time.h"
#include "platform/vehicle/Quantities.h"

namespace vantor {

std::string ModularTelemetry::summary() const {
    if (!vehicle) return {};
    const CombustionEngine& engine = vehicle->engineState();
    std::string line =
        fmt::format("{:.1f} km/h, gear {}, {:.0f} rpm, load {:.2f}", vehicle->speed() * kKmhPerMetreASecond,
                    vehicle->gear(), engine.rpm(), engine.load());
    for (const Axle& axle : vehicle->axles) {
        for (const auto& wheel : {axle.left, axle.right}) {
            if (!wheel) continue;
            const WheelState& state = wheel->state();
            line += fmt::format(" | {:.0f} N, slip {:.2f} {:.2f}", state.downforce, state.slip.x, state.slip.y);
        }
    }
    return line;
}

void ModularTelemetry::FixedUpdateVehicle() {
    sinceLogged_ += Time::delta();
    // The timer also runs while logging is off, so setting an interval later may write a line at
    // once.
    if (logInterval <= 0 || sinceLogged_ < logInterval) return;
    sinceLogged_ = 0;
    Log::info("{}: {}", object().name(), summary());
}

} // namespace vantor

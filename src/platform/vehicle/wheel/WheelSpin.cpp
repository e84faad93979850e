/*
 * Finds the speed at which a wheel's momentum, the limited pulls of engine and road, and its brake
 * balance at the end of a step. It narrows a range of speeds to one straight piece, then solves
 * that piece directly.
 */
#include "platform/vehicle/wheel/WheelSpin.h"

#include <algorithm>
#include <cmath>

namespace vantor {

float SpinPull::at(float speed) const { return std::clamp(slope * (target - speed), low, high); }

WheelSpin::Balance WheelSpin::solve() const {
    const auto surplus = [this](float speed) { return momentum + drive.at(speed) + road.at(speed) - inertia * speed; };
    const float atRest = surplus(0.0f);
    // The brake can absorb all that would turn the wheel, so it stands still.
    if (std::abs(atRest) <= brake) return {0.0f, inertia + drive.slope + road.slope};

    // The surplus falls along straight pieces as the speed rises: find the piece on which the brake takes all of it.
    const float braking = std::copysign(brake, atRest);
    // The pulls only weaken as the speed moves this way, so the answer lies between rest and here.
    const float farthest = (atRest - braking) / inertia;
    float low = std::min(0.0f, farthest);
    float high = std::max(0.0f, farthest);
    for (const SpinPull* pull : {&drive, &road}) {
        if (pull->slope <= 0.0f) continue;
        for (const float limit : {pull->low, pull->high}) {
            const float corner = pull->target - limit / pull->slope;
            if (corner > low && corner < high) (surplus(corner) > braking ? low : high) = corner;
        }
    }

    const float middle = 0.5f * (low + high);
    float stiffness = inertia;
    float impulse = momentum - braking;
    for (const SpinPull* pull : {&drive, &road}) {
        const float pulled = pull->at(middle);
        // No corner is left inside the range, so its middle tells for all of it whether a pull is
        // at its limit and adds a fixed impulse, or still grows with the gap and adds stiffness.
        const bool slipping = pulled <= pull->low || pulled >= pull->high;
        stiffness += slipping ? 0.0f : pull->slope;
        impulse += slipping ? pulled : pull->slope * pull->target;
    }
    return {std::clamp(impulse / stiffness, low, high), stiffness};
}

} // namespace vantor

/*
 * Derives loads, steering, springs, engine and brakes from a layout's masses and axle places. The
 * sections are worked through from the last to the first, because part of a rear section's weight
 * rests on the one ahead. Within a section the load comes before the steering, which reads the
 * front flags set there. The wheel and brake tuning then build on the axle loads, the drivetrain
 * on the total mass.
 */
#include "platform/vehicle/rig/RigTuning.h"

#include "platform/physics/Physics.h"
#include "platform/vehicle/Quantities.h"
#include "platform/vehicle/modular/ModularVehicle.h"

namespace vantor {
namespace {

constexpr float kTravel = 0.3f;
constexpr float kDampingRatio = 0.35f;
constexpr float kRollCenterHeight = 0.12f;
constexpr float kFrontSlipAngle = 0.24f; // Softer tyres in front make it run wide at the limit, never spin.
constexpr float kRearSlipAngle = 0.12f;
constexpr float kGovernedRpm = 3000;
constexpr float kFrontBrakeGain = 1.2f; // Braking moves weight forwards.
constexpr float kRearBrakeGain = 0.9f;
constexpr float kParkingDeceleration = 4;

// Averages the z of the axles whose index passes the test, and gives 0 when none does.
template <class Counts> float meanZ(const SectionLayout& section, Counts counts) {
    float sum = 0;
    float count = 0;
    for (std::size_t i = 0; i < section.axles.size(); ++i) {
        if (!counts(i)) continue;
        sum += section.axles[i].z;
        count += 1;
    }
    return sum / std::max(count, 1.0f);
}

Vec3 hitchSeenFrom(const SectionLayout& ahead, const SectionLayout& behind) {
    return ahead.object->toLocalPoint(behind.object->toWorldPoint(behind.hitch));
}

/// Shares the section's weight and the load on its tail between its axles. Gives what rests on its own hitch.
float shareLoad(const SectionLayout& section, bool leads, float tailLoad, float tailZ, SectionTuning& tuning) {
    float frontAxles = 0;
    for (std::size_t i = 0; i < section.axles.size(); ++i) {
        const float middle = 0.5f * (section.axles.front().z + section.axles.back().z);
        // Only the first section has front axles, those ahead of the midpoint between its
        // outermost ones. Axles at 3, -3 and -4.3 have it at -0.65, so just the first is front.
        tuning.axles[i].front = leads && section.axles[i].z > middle;
        frontAxles += tuning.axles[i].front ? 1 : 0;
    }
    const float rearZ = meanZ(section, [&](std::size_t i) { return !tuning.axles[i].front; });
    // A rear section has no front axles; its hitch is the forward support instead.
    const float frontZ = leads ? meanZ(section, [&](std::size_t i) { return tuning.axles[i].front; }) : section.hitch.z;
    const float total = section.mass + tailLoad;
    // Moments about the rear axles give the forward load. 12000 kg centred at 0 between axles at 3
    // and -3 gives 36000 / 6 = 6000 kg in front; a tail load of 2000 kg at -4 takes 2000 off the
    // moment and leaves about 5667.
    const float moment = section.mass * (section.centerOfMass.z - rearZ) + tailLoad * (tailZ - rearZ);
    // The first section keeps a tenth of the weight on either end, and a hitch is never pulled
    // upwards. The floor of 0.1 m guards the division.
    const float frontLoad = clamp(moment / std::max(frontZ - rearZ, 0.1f), leads ? 0.1f * total : 0, 0.9f * total);

    const float rearAxles = float(section.axles.size()) - frontAxles;
    for (AxleTuning& axle : tuning.axles) {
        // Each quotient is reached only for an axle of its own sort, so neither count is zero
        // here.
        axle.load = axle.front ? frontLoad / frontAxles : (total - frontLoad) / rearAxles;
        tuning.load += axle.load;
    }
    // For a rear section this part is left out of tuning.load, as the section ahead carries it.
    return frontLoad;
}

void shareSteering(const SectionLayout& section, float turningCircle, SectionTuning& tuning) {
    constexpr float kTightestLock = 50;
    constexpr float kTrailingSteerRatio = -0.25f;
    const auto fixed = [&](std::size_t i) { return !section.axles[i].steered; };
    tuning.pivotZ = meanZ(section, fixed);
    const AxleLayout& first = section.axles.front();
    const float wheelbase = std::max(first.z - tuning.pivotZ, 1.0f);
    const float outerRadius = 0.5f * turningCircle;
    // The circle is that of the outer front wheel, so Pythagoras gives its sideways distance from
    // the turning centre: 10.5 m and a 6 m wheelbase give 8.62 m.
    const float reach = std::sqrt(std::max(outerRadius * outerRadius - wheelbase * wheelbase, 0.0f));
    // Half the track leads on to the axle's middle, here 7.57 m. The second term keeps the lock
    // within 50 degrees when the circle asked for is too tight.
    const float radius = std::max(reach - 0.5f * first.track, wheelbase / std::tan(kTightestLock * kDegToRad));
    const float lock = std::atan(wheelbase / radius);
    // The example gives atan(6 / 7.57), about 38.4 degrees. A section without a front axle takes
    // the default lock.
    tuning.maxSteerAngle = tuning.axles.front().front ? lock * kRadToDeg : SteeringSettings().maxSteerAngle;
    for (std::size_t i = 0; i < section.axles.size(); ++i) {
        if (fixed(i)) continue;
        // Aims each steered axle at the same turning centre. The first gets 1 when the wheelbase
        // was not raised to its minimum; one 1.3 m behind the pivot gets about -0.25 and so turns
        // the other way.
        const float ratio = std::atan((section.axles[i].z - tuning.pivotZ) / radius) / lock;
        tuning.axles[i].steerRatio = tuning.axles.front().front ? ratio : kTrailingSteerRatio;
    }
}

} // namespace

const KindTuning& tuningOf(VehicleKind kind) {
    // Indexed by the enum's value, so the rows must keep the order of VehicleKind and a new kind
    // needs its row in the same place.
    static constexpr KindTuning kKinds[] = {
        {.topSpeed = 24, .torquePerTonne = 50, .rideFrequency = 1.3f, .airDrag = 3.2f, .reverseSpeed = 4},
        {.topSpeed = 33, .torquePerTonne = 62, .rideFrequency = 1.25f, .airDrag = 2.8f, .reverseSpeed = 4},
        {.topSpeed = 28, .torquePerTonne = 56, .rideFrequency = 1.5f, .airDrag = 2.2f, .reverseSpeed = 5},
        {.topSpeed = 27, .torquePerTonne = 48, .rideFrequency = 1.5f, .airDrag = 3.8f, .reverseSpeed = 3},
    };
    return kKinds[int(kind)];
}

float totalMass(const RigLayout& layout) {
    float mass = 0;
    for (const SectionLayout& section : layout.sections) mass += section.mass;
    return mass;
}

std::vector<SectionTuning> tuneSections(const RigLayout& layout) {
    std::vector<SectionTuning> tunings(layout.sections.size());
    float tailLoad = 0;
    float tailZ = 0;
    // The test comes before the decrement, so the unsigned index stops at 0 and an empty layout
    // does nothing.
    for (std::size_t i = tunings.size(); i-- > 0;) {
        const SectionLayout& section = layout.sections[i];
        tunings[i].axles.resize(section.axles.size());
        tailLoad = shareLoad(section, i == 0, tailLoad, tailZ, tunings[i]);
        // Set after shareLoad has used the old value: from here on it is this section's hitch, in
        // the space of the section ahead, for the next pass.
        if (i > 0) tailZ = hitchSeenFrom(layout.sections[i - 1], section).z;
        if (!section.axles.empty()) shareSteering(section, layout.turningCircle, tunings[i]);
    }
    return tunings;
}

float tuneWheel(Wheel& wheel, VehicleKind kind, const AxleLayout& axle, const AxleTuning& tuning) {
    constexpr float kMassPerSquareRadius = 400;
    const float frequency = 2 * kPi * tuningOf(kind).rideFrequency;
    // Half the axle's load, in kg, for one of its two wheels.
    const float sprung = 0.5f * tuning.load;
    wheel.radius = axle.radius;
    wheel.mass = kMassPerSquareRadius * axle.radius * axle.radius;
    wheel.suspensionDistance = kTravel;
    // Stiffness is mass times angular frequency squared: 3000 kg at 1.3 Hz needs about 200000 N/m.
    // Heavier axles get stiffer springs and so ride at the same frequency.
    wheel.springRate = sprung * frequency * frequency;
    // A share of critical damping, about 17200 N s/m for that wheel.
    wheel.damperRate = 2 * kDampingRatio * sprung * frequency;
    wheel.forceAppPointDistance = kRollCenterHeight;
    // The reset has to come before the slip is set, or it would wipe it out.
    wheel.tyre = {};
    wheel.tyre.sideways.extremumSlip = tuning.front ? kFrontSlipAngle : kRearSlipAngle;
    // The weight compresses the spring by gravity over frequency squared, whatever the mass: about
    // 0.147 m at 1.3 Hz, or 0.49 of the travel.
    return -Physics::kGravity.y / (frequency * frequency) / kTravel;
}

void tuneDrivetrain(ModularVehicle& vehicle, const RigLayout& layout) {
    const KindTuning& kind = tuningOf(layout.kind);
    // A city bus of 18000 kg gets 50 * 18 = 900 N m, which makes the scale below 0.9.
    const float torque = kind.torquePerTonne * totalMass(layout) / 1000;
    // Every other figure is that of a 1000 N m diesel, scaled.
    const float size = torque / 1000;
    vehicle.engine = {.idleRpm = 650,
                      .idleTorque = 0.5f * torque,
                      .peakRpm = 1700,
                      .peakTorque = torque,
                      .peakCurveBias = 0.05f,
                      .maxRpm = 3150,
                      .inertia = 2.2f * size,
                      .frictionTorque = 45 * size,
                      .rotationalFriction = 0.4f * size,
                      .viscousFriction = 0.03f * std::sqrt(size),
                      .rpmLimiterMax = 3100,
                      .stalledFrictionTorque = 120 * size};
    // The margin over peak torque lets the closed clutch carry the engine's full pull.
    vehicle.clutch.maxTorqueTransfer = 1.4f * torque;
    // The rearmost axle of the first section sets the wheel radius, so that section must have an
    // axle.
    const float wheelSpeed = kind.topSpeed / layout.sections.front().axles.back().radius;
    // Chosen so that top gear reaches top speed at the governed revs: 24 m/s on 0.5 m wheels is 48
    // rad/s, and 314 rad/s of engine speed over that is 6.5 for a top ratio of 1. It reads the
    // gearbox, so other ratios have to be set beforehand.
    vehicle.differential.gearRatio =
        kGovernedRpm * kRadiansPerRpm / (wheelSpeed * vehicle.gearbox.forwardRatios.back());
}

void tuneBrakes(ModularVehicle& vehicle, const SectionLayout& section, const SectionTuning& tuning) {
    float front = 0;
    float rear = 0;
    float rearLeverage = 0; // N of braking for each N m at every rear wheel.
    for (std::size_t i = 0; i < section.axles.size(); ++i) {
        const AxleTuning& axle = tuning.axles[i];
        // Torque for one wheel: an axle load of 6000 kg on 0.5 m wheels needs 8400 N m.
        const float torque = 0.5f * axle.load * kBrakingDeceleration * section.axles[i].radius;
        (axle.front ? front : rear) = torque * (axle.front ? kFrontBrakeGain : kRearBrakeGain);
        // Two wheels an axle, each turning torque into force by 1 / radius: one axle with 0.5 m
        // wheels gives 4.
        rearLeverage += axle.front ? 0 : 2 / section.axles[i].radius;
    }
    // The bias splits the sum again: 10080 in front and 7560 behind give 17640 and 0.57. For the
    // handbrake, 12000 kg * 4 m/s2 over a leverage of 4 is 12000 N m a wheel.
    vehicle.brakes = {.maxBrakeTorque = front + rear,
                      .brakeBias = front / (front + rear),
                      .handbrakeTorque = tuning.load * kParkingDeceleration / rearLeverage};
}

} // namespace vantor

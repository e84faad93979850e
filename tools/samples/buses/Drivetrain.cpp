// The engine files and the wheels file.
#include "SampleBus.h"

namespace vantor::samples {
namespace {

// The two variants differ in the gearbox section's name and the automatic's shift points. The gear
// list must not be empty: its first ratio also serves for reverse, and its last one sets the
// differential.
IniText engineFile(const SampleBus& sample, bool manual) {
    constexpr float kGovernedRpm = 3000;
    const BusDescription& bus = sample.bus();
    const float torque = bus.drive.peakTorque;
    IniText file;
    file.section("speed_limit").key("use_limit", 1).key("max_speed", 80);
    file.section("engine").key("idle_rpm", 650).key("idle_rpm_torque", torque / 2);
    file.key("peak_rpm", 1700).key("peak_rpm_torque", torque).key("peak_rpm_curve_bias", 0.05);
    file.key("max_rpm", 3150).key("rpm_limiter_trigger", 3100).key("rotational_friction", 0.4);
    file.key("viscous_friction", 0.03).key("stalled_friction_torque", 120);
    // Above the engine's peak, so that the clutch can pass on the full torque.
    file.section("clutch_disk_friction").key("max_torque_transfer", 1.4f * torque);

    file.section(manual ? "manual_gearbox" : "automatic_gearbox")
        .key("num_forward_ratios", double(bus.drive.gears.size()));
    int gear = 0;
    for (const float ratio : bus.drive.gears) file.key(fmt::format("fwd_ratio_{}", ++gear), ratio);
    file.key("reverse_ratio", -bus.drive.gears.front());
    // Shifting up at 2500 must leave the engine above 1250, or it would shift straight back.
    // Neighbouring ratios must therefore differ by less than a factor of 2.
    if (!manual) file.key("gear_down_rpm", 1250).key("gear_up_rpm", 2500);

    // From km/h to wheel turns a minute: 100 km/h on a wheel of 0.5 m radius is 27.8 m/s, or 531
    // rpm. With a last gear of 0.75 the differential gets 3000 / (531 * 0.75) = 7.5, which puts
    // the engine at kGovernedRpm at top speed.
    const float topWheelRpm = bus.drive.topSpeed / 3.6f / (2 * kPi * bus.wheelRadius) * 60;
    file.section("differential").key("type", "viscous");
    file.key("gearRatio", kGovernedRpm / (topWheelRpm * bus.drive.gears.back()));
    file.section("steering").key("max_steer_angle", 44);
    file.section("pos_ackerman").position({0, 0, bus.z(bus.axles[1].at)});
    if (sample.articulated()) file.section("pos_ackerman_2").position({0, 0, bus.z(bus.axles[2].at)});
    file.section("brakes").key("max_brake_torque", 17000).key("brake_bias", 0.55).key("handbrake_torque", 12000);
    return file;
}

IniText wheelsFile(const SampleBus& sample) {
    constexpr float kTravel = 0.3f;
    constexpr float kRideRate = 2 * kPi * 1.3f; // rad/s.
    constexpr float kDampingRatio = 0.35f;
    const BusDescription& bus = sample.bus();
    // The mass that one wheel carries, at two wheels to an axle: 12000 kg on two axles gives 3000
    // kg.
    const float load = bus.drive.mass / float(2 * bus.axles.size());
    IniText file;
    for (const auto& section : sample.model.sections) {
        for (const coachwork::BusWheel& wheel : section.wheels) {
            file.section(fmt::format("{}wheel{}", wheel.left ? "left" : "right", wheel.axle + 1)).position(wheel.hub);
            file.key("mass", 100).key("radius", bus.wheelRadius).key("wcenterx", 0).key("groundPenetration", 0);
            // The anchor is the share of the travel used up at rest: 9.81 / 8.17 squared = 0.147
            // m, and over 0.3 m that is 0.49. The load cancels out, as the spring rate grows with
            // it.
            file.key("suspensionDistance", kTravel).key("suspensionAnchor", 9.81f / (kRideRate * kRideRate) / kTravel);
            // Mass times the rate squared makes the body bounce at 1.3 Hz. For 3000 kg that is
            // about 200000 N/m, with a damper of about 17150 at 0.35 of critical damping.
            file.key("springRate", std::round(load * kRideRate * kRideRate));
            file.key("damperRate", std::round(2 * kDampingRatio * load * kRideRate));
        }
    }
    return file;
}

} // namespace

void writeDrivetrain(const SampleBus& sample) {
    sample.write("engine_auto.txt", engineFile(sample, false));
    sample.write("engine_manual.txt", engineFile(sample, true));
    sample.write("wheels.txt", wheelsFile(sample));
}

} // namespace vantor::samples

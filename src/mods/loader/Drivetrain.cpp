// The engine file and the wheels file.
#include <algorithm>

#include "bus/QENControlesBus.h"
#include "core/QENCONTROL.h"
#include "mods/loader/CarregaModBusV1.h"
#include "platform/files/IniSyntax.h"
#include "platform/files/Log.h"
#include "platform/vehicle/modular/ModularVehicle.h"

namespace vantor {
namespace {

// Fills the engine from one section, with an absent key taking the default beside it. The base
// bus's own values for these fields are overwritten either way.
void readEngine(EngineSettings& engine, const ModSection& keys) {
    using namespace span;
    constexpr float kIdle = 800;
    engine.idleRpm = keys.number("idle_rpm", kIdle, kRevs);
    engine.idleTorque = keys.number("idle_rpm_torque", 100, kTorque);
    engine.idleCurveBias = keys.number("idle_rpm_curve_bias", 0.3f, kShare);
    engine.peakRpm = keys.number("peak_rpm", 2200, kRevs);
    engine.peakTorque = keys.number("peak_rpm_torque", 900, kTorque);
    engine.peakCurveBias = keys.number("peak_rpm_curve_bias", 0.02f, kShare);
    engine.maxRpm = keys.number("max_rpm", 3010, kTopRevs);
    // The engine idles under its highest revs, or it never starts.
    if (engine.idleRpm >= engine.maxRpm) {
        // An idle of 3500 under a maximum of 3010 is reported and becomes 800. Equal values count
        // as a clash too.
        keys.replaced("idle_rpm", fmt::format("not below max_rpm={}", engine.maxRpm),
                      fmt::format("{} serves instead", kIdle));
        engine.idleRpm = kIdle;
    }
    engine.inertia = keys.number("inertia", 2, kInertia);
    engine.frictionTorque = keys.number("friction_torque", 50, kTorque);
    engine.rotationalFriction = keys.number("rotational_friction", 0.67f, kFriction);
    engine.viscousFriction = keys.number("viscous_friction", 0.05f, kShare);
    engine.rpmLimiter = keys.isOne("use_rpm_limiter", true);
    engine.rpmLimiterMax = keys.number("rpm_limiter_trigger", 6000, kRevs);
    engine.rpmLimiterCutoffTime = keys.number("rpm_limiter_cuttof_time", 0.075f, kSeconds);
    // Only 0 selects the passive control; an absent key gives 1, the active one.
    const int idleControl = keys.integer("idle_control", 1, {0, 1, ""});
    engine.idleControl = idleControl == 0 ? IdleControl::Passive : IdleControl::Active;
    engine.maxIdleThrottle = keys.number("max_idle_throttle", 1, kShare);
    engine.canStall = keys.isOne("can_stall", true);
    engine.stallBias = keys.number("stall_sensitivity", 0.301f, kShare);
    engine.stalledFrictionTorque = keys.number("stalled_friction_torque", 1000, kTorque);
    engine.starterMotorBias = keys.number("starter_effectiveness", 1, kShare);
    engine.maxFuelPerRev = keys.number("max_fuel_per_rev", 0.7f, kFriction);
}

void readRatios(GearboxSettings& gearbox, const ModSection& keys, int defaultCount, float defaultReverse) {
    constexpr float kRatio = 1;
    constexpr int kMostGears = 64;
    // A count over the most that a gearbox may have is cut to it, with its own line.
    const auto given = ini::lenientNumber(keys.text("num_forward_ratios", ""));
    // The top of the range rises to the written number, so that a large count gets through
    // integer() and reaches the cut below. A count of 80 gives a top of 80, passes, and is then
    // reported and cut to 64; with a fixed top of 64 it would already be out of range here. Where
    // the text holds no number the comparison is false and the top stays 64.
    const double top = given > kMostGears ? std::min(*given, span::kLargestWhole) : kMostGears;
    int count = keys.integer("num_forward_ratios", defaultCount, {1, top, ""});
    if (count > kMostGears) {
        keys.replaced("num_forward_ratios", fmt::format("more than the {} gears that a gearbox may have", kMostGears),
                      fmt::format("it gets {}", kMostGears));
        count = kMostGears;
    }
    // The ratios that the gearbox already has go first, or the new gears would be appended behind
    // them.
    gearbox.forwardRatios.clear();
    for (int gear = 1; gear <= count; ++gear) {
        const std::string key = fmt::format("fwd_ratio_{}", gear);
        // A missing ratio is reported here only if the mod gave a count. With num_forward_ratios=3
        // and no fwd_ratio_3, the third gear gets 1 and a message; without the count, the default
        // gears that lack a key get 1 and no such message.
        if (keys.has("num_forward_ratios") && !keys.has(key))
            keys.replaced("num_forward_ratios", fmt::format("there is no {}", key),
                          fmt::format("that gear takes {}", kRatio));
        gearbox.forwardRatios.push_back(keys.number(key, kRatio, span::kForwardRatio));
    }
    // Replaces the whole list, so there is exactly one reverse gear. Both callers pass a negative
    // default, unlike the forward ratios.
    gearbox.reverseRatios = {keys.number("reverse_ratio", defaultReverse, span::kReverseRatio)};
}

void readManualGearbox(GearboxSettings& gearbox, const ModSection& keys) {
    gearbox.type = GearboxType::Manual;
    readRatios(gearbox, keys, 6, -6.27f);
    gearbox.manualShiftTime = keys.number("gear_change_time", 0.5f, span::kSeconds);
}

void readAutomaticGearbox(GearboxSettings& gearbox, const ModSection& keys) {
    using namespace span;
    constexpr float kDownRpm = 1200;
    constexpr float kUpRpm = 2500;
    gearbox.type = GearboxType::Automatic;
    readRatios(gearbox, keys, 4, -5.2f);
    gearbox.automaticTransitionTime = keys.number("gear_transition_time", 0.5f, kSeconds);
    gearbox.automaticShiftInterval = keys.number("gear_change_time", 1, kSeconds);
    gearbox.automaticGearDownRpm = keys.number("gear_down_rpm", kDownRpm, kRevs);
    gearbox.automaticGearUpRpm = keys.number("gear_up_rpm", kUpRpm, kRevs);
    // Shifting down at or over the revs of shifting up would hunt between two gears.
    if (gearbox.automaticGearDownRpm >= gearbox.automaticGearUpRpm) {
        // The smaller of the two values wins: up 3000 with down 3200 gives min(1200, 1500) = 1200,
        // while up 1000 with down 1200 gives min(1200, 500) = 500. A plain 1200 would still lie
        // above the upshift in the second case.
        const float down = std::min(kDownRpm, gearbox.automaticGearUpRpm / 2);
        keys.replaced("gear_down_rpm", fmt::format("not below gear_up_rpm={}", gearbox.automaticGearUpRpm),
                      fmt::format("{} serves instead", down));
        gearbox.automaticGearDownRpm = down;
    }
    // The highest start gear allowed is the number of ratios just read, so readRatios has to run
    // earlier.
    gearbox.automaticStartGear = keys.integer("start_gear", 1, {1, double(gearbox.forwardRatios.size()), ""});
    gearbox.automaticSecondGearMinSpeed = float(keys.integer("next_gear_min_speed", 3, {0, 100, "m/s"}));
}

void readDifferential(DifferentialSettings& differential, const ModSection& keys) {
    using namespace span;
    differential.gearRatio = keys.number("gearRatio", 4.5f, kFinalDrive);
    // Only the keys of the chosen type are read. A word that is none of the five leaves the type
    // and its values as they were, and just the gear ratio changes.
    const std::string type = keys.text("type", "viscous");
    if (type == "viscous") {
        differential.type = DifferentialType::Viscous;
        differential.preload = keys.number("preload", 0, kTorque);
        differential.powerStiffness = keys.number("powerStiffness", 0.2f, kShare);
        differential.coastStiffness = keys.number("coastStiffness", 0.2f, kShare);
    } else if (type == "clutch_pack") {
        differential.type = DifferentialType::ClutchPack;
        differential.clutchPreload = keys.number("clutchPreload", 50, kTorque);
        differential.clutchPackFriction = keys.number("clutchPackFriction", 0.4f, kTyreCurve);
        differential.powerAngle = keys.number("powerAngle", 45, {0, 90, "degrees"});
        differential.coastAngle = keys.number("coastAngle", 80, {0, 90, "degrees"});
    } else if (type == "torque_bias") {
        differential.type = DifferentialType::TorqueBias;
        differential.torquePreload = keys.number("torquePreload", 0, kTorque);
        differential.powerRatio = keys.number("powerRatio", 5, kFriction);
        differential.coastRatio = keys.number("coastRatio", 5, kFriction);
    } else if (type == "locked") {
        differential.type = DifferentialType::Locked;
    } else if (type == "open") {
        differential.type = DifferentialType::Open;
    }
}

void ConfiguraRoda(ModularWheel& wheel, const ModSection& keys, Object& transfPaidaRoda) {
    using namespace span;
    // The wheel's object and its separate parent object get one and the same local position, so a
    // change to one has to reach the other.
    const Vec3 position = keys.triple("pos", {-1, 3, 0.5f}, kPosition);
    wheel.object().setLocalPosition(position);
    transfPaidaRoda.setLocalPosition(position);
    wheel.mass = keys.number("mass", 20, kWheelMass);
    wheel.radius = keys.number("radius", 0.5f, kWheelRadius);
    wheel.center = {keys.number("wcenterx", -0.107f, kWheelOffset), 0, 0};
    wheel.suspensionDistance = keys.number("suspensionDistance", 0.2f, kTravel);
    wheel.suspensionAnchor = keys.number("suspensionAnchor", 1, kShare);
    wheel.springRate = keys.number("springRate", 9250, kSpring);
    wheel.damperRate = keys.number("damperRate", 925, kDamper);
    wheel.groundPenetration = keys.number("groundPenetration", 0.02f, kSinking);
}

} // namespace

void CarregaModBusV1::loadEngine(const ModIni& file) {
    constexpr const char* kTurningPoints[] = {"pos_ackerman", "pos_ackerman_2", "pos_ackerman_3"};
    bus_->ehCambioManual = QENCONTROL::usarBusManual;
    Log::info("vai configurar o motor...");
    bus_->temLimitadorDeVelocidade = file["speed_limit"].isOne("use_limit", false);
    bus_->speedLimit = file["speed_limit"].number("max_speed", 60, span::kSpeed);
    // Each part has a vehicle of its own and gets the same engine file; only the turning point
    // differs. The count ends at the first part that bodyPart does not give, at 4 at the latest,
    // which keeps the index into `kTurningPoints` at 2 or below.
    for (int part = 1; bodyPart(part); ++part) {
        ConfiguraMotorAgora(*bodyPart(part)->get<ModularVehicle>(), file);
        scriptSetupMods->Ackerman[part - 1]->setLocalPosition(file[kTurningPoints[part - 1]].LePosicaoVector3());
    }
}

void CarregaModBusV1::ConfiguraMotorAgora(ModularVehicle& vehicle, const ModIni& file) {
    readEngine(vehicle.engine, file["engine"]);

    // The friction disc needs both settings. A manual gearbox without the clutch setting runs on
    // the torque converter, as an automatic one does.
    const bool pedal = QENCONTROL::usarBusManual && QENCONTROL::usarEmbreagem;
    // This assigns a whole new struct, so a clutch field that is not named here falls back to its
    // default and does not keep the base bus's value. Steering and brakes below work the same way,
    // while engine, gearbox and differential are changed field by field. The keys of both clutch
    // types are read whichever type is chosen.
    vehicle.clutch = {.type = pedal ? ClutchType::FrictionDisc : ClutchType::TorqueConverter,
                      .maxTorqueTransfer =
                          file["clutch_disk_friction"].number("max_torque_transfer", 950, {1, 1000000, "N m"}),
                      .lockRpm = file["clutch_torque_converter"].number("lock_rpm", 2000, span::kRevs),
                      .lockRatioBias = file["clutch_torque_converter"].number("lock_ratio_bias", 0.1f, span::kShare)};
    if (QENCONTROL::usarBusManual) {
        readManualGearbox(vehicle.gearbox, file["manual_gearbox"]);
    } else {
        readAutomaticGearbox(vehicle.gearbox, file["automatic_gearbox"]);
    }

    const ModSection steering = file["steering"];
    vehicle.steering = {.maxSteerAngle = steering.number("max_steer_angle", 35, span::kSteerAngle),
                        .toeAngle = steering.number("toe_angle", 0, span::kToeAngle),
                        .ackermann = steering.isOne("use_ackerman", true)};
    const ModSection brakes = file["brakes"];
    vehicle.brakes = {.maxBrakeTorque = brakes.number("max_brake_torque", 20000, span::kTorque),
                      .brakeBias = brakes.number("brake_bias", 0.7f, span::kShare),
                      .handbrakeTorque = brakes.number("handbrake_torque", 10000, span::kTorque),
                      .handbrakeAxle = brakes.number("handbrake_axle", 0, span::kShare)};
    readDifferential(vehicle.differential, file["differential"]);
}

void CarregaModBusV1::loadWheels(const ModIni& file) {
    const SetupModsQenBus& setup = *scriptSetupMods;
    // The walk ends at the first axle without a left wheel, so a gap would hide the axles behind
    // it. Axle 0 reads "leftwheel1" and "rightwheel1". The right wheel and both parent objects are
    // taken to exist wherever the left wheel does.
    for (std::size_t axle = 0; axle < setup.clLeftWheel.size() && setup.clLeftWheel[axle]; ++axle) {
        ConfiguraRoda(*setup.clLeftWheel[axle], file[fmt::format("leftwheel{}", axle + 1)],
                      *setup.parentLeftWheel[axle]);
        ConfiguraRoda(*setup.clRightWheel[axle], file[fmt::format("rightwheel{}", axle + 1)],
                      *setup.parentRightWheel[axle]);
    }
}

} // namespace vantor

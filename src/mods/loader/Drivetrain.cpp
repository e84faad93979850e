// The engine file and the wheels file.
#include <algorithm>

#include "bus/QENControlesBus.h"
#include "core/QENCONTROL.h"
#include "mods/loader/CarregaModBusV1.h"
#include "platform/files/Log.h"
#include "platform/vehicle/modular/ModularVehicle.h"

namespace vantor {
namespace {

constexpr int kMostGears = 64;

void readEngine(EngineSettings& engine, const ModSection& keys) {
    engine.idleRpm = keys.number("idle_rpm", 800);
    engine.idleTorque = keys.number("idle_rpm_torque", 100);
    engine.idleCurveBias = keys.number("idle_rpm_curve_bias", 0.3f);
    engine.peakRpm = keys.number("peak_rpm", 2200);
    engine.peakTorque = keys.number("peak_rpm_torque", 900);
    engine.peakCurveBias = keys.number("peak_rpm_curve_bias", 0.02f);
    engine.maxRpm = keys.number("max_rpm", 3010);
    engine.inertia = keys.number("inertia", 2);
    engine.frictionTorque = keys.number("friction_torque", 50);
    engine.rotationalFriction = keys.number("rotational_friction", 0.67f);
    engine.viscousFriction = keys.number("viscous_friction", 0.05f);
    engine.rpmLimiter = keys.isOne("use_rpm_limiter", true);
    engine.rpmLimiterMax = keys.number("rpm_limiter_trigger", 6000);
    engine.rpmLimiterCutoffTime = keys.number("rpm_limiter_cuttof_time", 0.075f);
    const int idleControl = keys.integer("idle_control", 1);
    if (idleControl == 0) engine.idleControl = IdleControl::Passive;
    if (idleControl == 1) engine.idleControl = IdleControl::Active;
    engine.maxIdleThrottle = keys.number("max_idle_throttle", 1);
    engine.canStall = keys.isOne("can_stall", true);
    engine.stallBias = keys.number("stall_sensitivity", 0.301f);
    engine.stalledFrictionTorque = keys.number("stalled_friction_torque", 1000);
    engine.starterMotorBias = keys.number("starter_effectiveness", 1);
    engine.maxFuelPerRev = keys.number("max_fuel_per_rev", 0.7f);
}

void readRatios(GearboxSettings& gearbox, const ModSection& keys, int defaultCount, float defaultReverse) {
    const int count = std::min(keys.integer("num_forward_ratios", defaultCount), kMostGears);
    gearbox.forwardRatios.clear();
    for (int gear = 1; gear <= count; ++gear)
        gearbox.forwardRatios.push_back(keys.number(fmt::format("fwd_ratio_{}", gear), 1));
    gearbox.reverseRatios = {keys.number("reverse_ratio", defaultReverse)};
}

void readManualGearbox(GearboxSettings& gearbox, const ModSection& keys) {
    gearbox.type = GearboxType::Manual;
    readRatios(gearbox, keys, 6, -6.27f);
    gearbox.manualShiftTime = keys.number("gear_change_time", 0.5f);
}

void readAutomaticGearbox(GearboxSettings& gearbox, const ModSection& keys) {
    gearbox.type = GearboxType::Automatic;
    readRatios(gearbox, keys, 4, -5.2f);
    gearbox.automaticTransitionTime = keys.number("gear_transition_time", 0.5f);
    gearbox.automaticShiftInterval = keys.number("gear_change_time", 1);
    gearbox.automaticGearDownRpm = keys.number("gear_down_rpm", 1200);
    gearbox.automaticGearUpRpm = keys.number("gear_up_rpm", 2500);
    gearbox.automaticStartGear = keys.integer("start_gear", 1);
    gearbox.automaticSecondGearMinSpeed = float(keys.integer("next_gear_min_speed", 3));
}

void readDifferential(DifferentialSettings& differential, const ModSection& keys) {
    differential.gearRatio = keys.number("gearRatio", 4.5f);
    const std::string type = keys.text("type", "viscous");
    if (type == "viscous") {
        differential.type = DifferentialType::Viscous;
        differential.preload = keys.number("preload", 0);
        differential.powerStiffness = keys.number("powerStiffness", 0.2f);
        differential.coastStiffness = keys.number("coastStiffness", 0.2f);
    } else if (type == "clutch_pack") {
        differential.type = DifferentialType::ClutchPack;
        differential.clutchPreload = keys.number("clutchPreload", 50);
        differential.clutchPackFriction = keys.number("clutchPackFriction", 0.4f);
        differential.powerAngle = keys.number("powerAngle", 45);
        differential.coastAngle = keys.number("coastAngle", 80);
    } else if (type == "torque_bias") {
        differential.type = DifferentialType::TorqueBias;
        differential.torquePreload = keys.number("torquePreload", 0);
        differential.powerRatio = keys.number("powerRatio", 5);
        differential.coastRatio = keys.number("coastRatio", 5);
    } else if (type == "locked") {
        differential.type = DifferentialType::Locked;
    } else if (type == "open") {
        differential.type = DifferentialType::Open;
    }
}

void ConfiguraRoda(ModularWheel& wheel, const ModSection& keys, Object& transfPaidaRoda) {
    const Vec3 position = keys.triple("pos", {-1, 3, 0.5f});
    wheel.object().setLocalPosition(position);
    transfPaidaRoda.setLocalPosition(position);
    wheel.mass = keys.number("mass", 20);
    wheel.radius = keys.number("radius", 0.5f);
    wheel.center = {keys.number("wcenterx", -0.107f), 0, 0};
    wheel.suspensionDistance = keys.number("suspensionDistance", 0.2f);
    wheel.suspensionAnchor = keys.number("suspensionAnchor", 1);
    wheel.springRate = keys.number("springRate", 9250);
    wheel.damperRate = keys.number("damperRate", 925);
    wheel.groundPenetration = keys.number("groundPenetration", 0.02f);
}

} // namespace

void CarregaModBusV1::loadEngine(const ModIni& file) {
    constexpr const char* kTurningPoints[] = {"pos_ackerman", "pos_ackerman_2", "pos_ackerman_3"};
    bus_->ehCambioManual = QENCONTROL::usarBusManual;
    Log::info("vai configurar o motor...");
    bus_->temLimitadorDeVelocidade = file["speed_limit"].isOne("use_limit", false);
    bus_->speedLimit = file["speed_limit"].number("max_speed", 60);
    for (int part = 1; bodyPart(part); ++part) {
        ConfiguraMotorAgora(*bodyPart(part)->get<ModularVehicle>(), file);
        scriptSetupMods->Ackerman[part - 1]->setLocalPosition(file[kTurningPoints[part - 1]].LePosicaoVector3());
    }
}

void CarregaModBusV1::ConfiguraMotorAgora(ModularVehicle& vehicle, const ModIni& file) {
    readEngine(vehicle.engine, file["engine"]);

    const bool pedal = QENCONTROL::usarBusManual && QENCONTROL::usarEmbreagem;
    vehicle.clutch = {.type = pedal ? ClutchType::FrictionDisc : ClutchType::TorqueConverter,
                      .maxTorqueTransfer = file["clutch_disk_friction"].number("max_torque_transfer", 950),
                      .lockRpm = file["clutch_torque_converter"].number("lock_rpm", 2000),
                      .lockRatioBias = file["clutch_torque_converter"].number("lock_ratio_bias", 0.1f)};
    if (QENCONTROL::usarBusManual) {
        readManualGearbox(vehicle.gearbox, file["manual_gearbox"]);
    } else {
        readAutomaticGearbox(vehicle.gearbox, file["automatic_gearbox"]);
    }

    const ModSection steering = file["steering"];
    vehicle.steering = {.maxSteerAngle = steering.number("max_steer_angle", 35),
                        .toeAngle = steering.number("toe_angle", 0),
                        .ackermann = steering.isOne("use_ackerman", true)};
    const ModSection brakes = file["brakes"];
    vehicle.brakes = {.maxBrakeTorque = brakes.number("max_brake_torque", 20000),
                      .brakeBias = brakes.number("brake_bias", 0.7f),
                      .handbrakeTorque = brakes.number("handbrake_torque", 10000),
                      .handbrakeAxle = brakes.number("handbrake_axle", 0)};
    readDifferential(vehicle.differential, file["differential"]);
}

void CarregaModBusV1::loadWheels(const ModIni& file) {
    const SetupModsQenBus& setup = *scriptSetupMods;
    for (std::size_t axle = 0; axle < setup.clLeftWheel.size() && setup.clLeftWheel[axle]; ++axle) {
        ConfiguraRoda(*setup.clLeftWheel[axle], file[fmt::format("leftwheel{}", axle + 1)],
                      *setup.parentLeftWheel[axle]);
        ConfiguraRoda(*setup.clRightWheel[axle], file[fmt::format("rightwheel{}", axle + 1)],
                      *setup.parentRightWheel[axle]);
    }
}

} // namespace vantor

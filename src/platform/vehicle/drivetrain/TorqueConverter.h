#pragma once

#include "platform/vehicle/drivetrain/Clutch.h"

namespace vantor {

/// The grip of a torque converter between two speeds in rad/s. It passes nothing at idle, so a bus in gear neither
/// creeps nor stalls.
ClutchGrip torqueConverterGrip(const ClutchSettings& settings, const CombustionEngine& engine, float engineSpeed,
                               float shaftSpeed);

} // namespace vantor

#pragma once

namespace vantor {

class CombustionEngine;

enum class ClutchType { FrictionDisc = 1, TorqueConverter = 2 };

/// What joins the engine to the gearbox.
struct ClutchSettings {
    ClutchType type = ClutchType::TorqueConverter;
    float maxTorqueTransfer = 950.0f; ///< N m; friction disc.
    float lockRpm = 2000.0f;          ///< Torque converter: from here up it does not slip.
    float lockRatioBias = 0.1f;       ///< Torque converter, 0..1; a higher one bites at lower revs.
};

/// The most that a coupling passes on before it slips.
struct ClutchGrip {
    float driving = 0.0f;        ///< N m, engine to gearbox.
    float coasting = 0.0f;       ///< N m, gearbox to engine.
    float multiplication = 1.0f; ///< Torque out for each unit of torque in.
};

/// The grip of a fully engaged friction disc, with the engine at `engineSpeed` rad/s.
ClutchGrip frictionDiscGrip(const ClutchSettings& settings, const CombustionEngine& engine, float engineSpeed);

} // namespace vantor

#pragma once

namespace vantor {

struct Suspension {
    float travel = 0.2f;  ///< m.
    float spring = 0.0f;  ///< N/m.
    float damper = 0.0f;  ///< N s/m.
    float preload = 0.0f; ///< N at full extension.
};

/// The strut's push during one step: `force` less `damping` times the speed at which it extends.
struct StrutLoad {
    float force = 0.0f;   ///< N.
    float damping = 0.0f; ///< N s/m.
};

/// `compression` is in metres from full extension. Past the travel a bump stop takes over, sized to carry `sprungMass`
/// kilograms however weak the spring is.
StrutLoad strutLoad(const Suspension& suspension, float compression, float sprungMass, float dt);

} // namespace vantor

#pragma once

#include "platform/render/Mesh.h"
#include "platform/spline/Spline.h"

namespace vantor {

/// Stretches a mesh along a curve, for its object's renderer and mesh collider. The mesh's z, after `rotation`,
/// runs from the curve's start to its end; its x and y keep their size, times the scale.
class MeshBender : public Component {
public:
    MeshPtr source;
    Quat rotation;
    CubicCurve curve;
    float startScale = 1;
    float endScale = 1;

    /// Takes up the fields. Throws std::invalid_argument without a source.
    void rebuild();
};

} // namespace vantor

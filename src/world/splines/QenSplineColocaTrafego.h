#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Object.h"

namespace vantor {

class Spline;
struct CubicCurve;

/// Lays a bent copy of a mesh along each curve of its object's spline: a road, a rail, a kerb.
class QenSplineColocaTrafego : public Component {
public:
    MeshPtr mesh;
    MaterialPtr material;
    Vec3 rotation; ///< Of the mesh, before it is bent.
    float scale = 1;
    bool ehPraMolhar = true; ///< Marks the copies as looking wet in rain.
    std::vector<Ref<Object>> meshes;
    bool toUpdate = true; ///< Set it after changing a field.

    void CreateMeshes();

private:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void addCopy(const CubicCurve& curve);

    Ref<Spline> spline;
};

} // namespace vantor

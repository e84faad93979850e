#pragma once

#include "platform/render/Mesh.h"

#include <array>
#include <functional>

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace vantor {

using CollisionTriangle = std::array<Vec3, 3>;

class CollisionMesh {
public:
    /// Leaves out triangles that are flat, not finite or beyond the vertex list.
    explicit CollisionMesh(const Mesh& mesh);
    ~CollisionMesh();

    bool empty() const { return indices_.empty(); }
    const Bounds& bounds() const { return bounds_; }
    const std::vector<Vec3>& vertices() const { return vertices_; }
    btBvhTriangleMeshShape& bulletShape() const { return *shape_; }

    /// Both visit at least the triangles that touch what they are given, in the mesh's space.
    using Visitor = std::function<void(const CollisionTriangle&)>;
    void visitInside(const Bounds& bounds, const Visitor& visit) const;
    void visitAlong(Vec3 from, Vec3 to, const Visitor& visit) const;

private:
    std::vector<Vec3> vertices_;
    std::vector<int> indices_;
    Bounds bounds_;
    std::unique_ptr<btTriangleIndexVertexArray> triangles_;
    std::unique_ptr<btBvhTriangleMeshShape> shape_;
};

} // namespace vantor

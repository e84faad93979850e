/*
 * Copies the usable triangles of a render mesh into compact arrays and builds a Bullet tree over
 * them, through which box and segment searches pass candidate triangles to a visitor.
 */
#include "platform/physics/collision/CollisionMesh.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

namespace vantor {
namespace {

// From this count on, the tree stores its bounds unquantized, which takes more memory.
constexpr std::size_t kMostQuantizedTriangles = 1 << 20;

struct TriangleRelay final : btTriangleCallback {
    explicit TriangleRelay(const CollisionMesh::Visitor& visitor) : visit(visitor) {}
    void processTriangle(btVector3* corners, int, int) override {
        visit({fromBullet(corners[0]), fromBullet(corners[1]), fromBullet(corners[2])});
    }
    const CollisionMesh::Visitor& visit;
};

bool hasArea(const Mesh& mesh, const std::uint32_t* corners) {
    // Checked before any vertex is read, so a bad index drops its triangle.
    if (std::max({corners[0], corners[1], corners[2]}) >= mesh.vertices.size()) return false;
    const Vec3 first = mesh.vertices[corners[0]].position;
    const float area =
        squaredLength(cross(mesh.vertices[corners[1]].position - first, mesh.vertices[corners[2]].position - first));
    // Repeated corners or corners in a line give zero, and broken positions give infinity or NaN;
    // all are rejected.
    return std::isfinite(area) && area > 0;
}

} // namespace

CollisionMeshPtr makeCollisionMesh(const Mesh& mesh) { return std::make_shared<CollisionMesh>(mesh); }

CollisionMesh::CollisionMesh(const Mesh& mesh) {
    // Maps old vertex numbers to new ones, with -1 for not copied yet. Triangles (5, 9, 2) and (9,
    // 5, 4) become (0, 1, 2) and (1, 0, 3).
    std::vector<int> kept(mesh.vertices.size(), -1);
    // One or two indices left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        if (!hasArea(mesh, &mesh.indices[i])) continue;
        for (const std::uint32_t index : {mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]}) {
            if (kept[index] < 0) {
                kept[index] = int(vertices_.size());
                vertices_.push_back(mesh.vertices[index].position);
            }
            indices_.push_back(kept[index]);
        }
    }
    // shape_ stays null here, so check empty() before either visit.
    if (empty()) return;
    bounds_ = {vertices_.front(), vertices_.front()};
    for (const Vec3& vertex : vertices_) bounds_.include(vertex);
    const std::size_t count = indices_.size() / 3;
    // Bullet keeps pointers into both vectors, so they must not change from here on.
    triangles_ = std::make_unique<btTriangleIndexVertexArray>(int(count), indices_.data(), 3 * sizeof(int),
                                                              int(vertices_.size()), &vertices_[0].x, sizeof(Vec3));
    // Has to precede the shape, whose constructor takes these bounds instead of scanning every
    // vertex.
    triangles_->setPremadeAabb(toBullet(bounds_.min), toBullet(bounds_.max));
    shape_ = std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), count < kMostQuantizedTriangles);
}

CollisionMesh::~CollisionMesh() = default;

// Triangles are picked by their boxes in the tree, so the visitor may get some that miss the
// bounds.
void CollisionMesh::visitInside(const Bounds& bounds, const Visitor& visit) const {
    TriangleRelay relay(visit);
    shape_->processAllTriangles(&relay, toBullet(bounds.min), toBullet(bounds.max));
}

// The triangles come in tree order, not by distance, and the segment may miss some of them.
void CollisionMesh::visitAlong(Vec3 from, Vec3 to, const Visitor& visit) const {
    TriangleRelay relay(visit);
    shape_->performRaycast(&relay, toBullet(from), toBullet(to));
}

} // namespace vantor

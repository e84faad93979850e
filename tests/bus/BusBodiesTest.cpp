// A bus stops where it is drawn: its collider is its body, and the cab's eye stays behind the collider's nose.
#include "content/buses/BusDescription.h"
#include "content/buses/model/Solids.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Time.h"
#include "support/BusTest.h"

namespace vantor {
namespace {

constexpr float kFewCm = 0.06f;
constexpr float kNearClip = 0.3f; ///< The cab camera's, by default.
/// The mirrors on their arms stand out of the sides near the nose, above the skirt.
constexpr float kMirrorsReach = 1;
constexpr float kBelowMirrors = 1.1f;

Bounds nothing() { return {Vec3(1e9f), Vec3(-1e9f)}; }

/// The bus's colliders, in its own space.
Bounds colliderBounds(Object& root) {
    const Mat4 toBus = inverse(root.worldMatrix());
    Bounds all = nothing();
    for (const auto& box : root.getAllInChildren<BoxCollider>()) {
        const Mat4 toBusFromBox = toBus * box->object().worldMatrix();
        const Vec3 half = box->size() / 2.0f;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            all.include(transformPoint(toBusFromBox, box->center() + sign * half));
        }
    }
    return all;
}

/// What is drawn within the collider's plan (front to back), and beside it, clear of the mirrors (sides).
struct Drawn {
    float front = -1e9f, rear = 1e9f, side = 0;
};

Drawn drawnBounds(Object& root, const Bounds& collider) {
    const Mat4 toBus = inverse(root.worldMatrix());
    Drawn drawn;
    for (const auto& renderer : root.getAllInChildren<Renderer>()) {
        if (!renderer->mesh() || renderer->object().name().starts_with("shadow")) continue;
        const Mat4 toBusFromMesh = toBus * renderer->object().worldMatrix();
        for (const auto& vertex : renderer->mesh()->vertices) {
            const Vec3 at = transformPoint(toBusFromMesh, vertex.position);
            if (std::abs(at.x) <= collider.max.x + 0.005f) {
                drawn.front = std::max(drawn.front, at.z);
                drawn.rear = std::min(drawn.rear, at.z);
            } else if (at.z >= collider.min.z && at.z <= collider.max.z &&
                       (at.y < kBelowMirrors || at.z < collider.max.z - kMirrorsReach)) {
                drawn.side = std::max(drawn.side, std::abs(at.x));
            }
        }
    }
    return drawn;
}

float noseZ(Object& root) {
    float nose = -1e9f;
    for (const auto& box : root.getAllInChildren<BoxCollider>()) nose = std::max(nose, box->worldBounds().max.z);
    return nose;
}

class BusBodies : public BusTest, public testing::WithParamInterface<std::string> {};

TEST_P(BusBodies, HaveTheirDrawnBodyForColliderAndTheEyeBehindItsNose) {
    load(GetParam());
    Object& root = bus->object();
    const Bounds collider = colliderBounds(root);
    const Drawn drawn = drawnBounds(root, collider);
    EXPECT_NEAR(drawn.front, collider.max.z, kFewCm) << "nose";
    EXPECT_NEAR(drawn.rear, collider.min.z, kFewCm) << "tail";
    EXPECT_NEAR(drawn.side, collider.max.x, kFewCm) << "sides";
    EXPECT_NEAR(-collider.min.x, collider.max.x, 0.001f);
    const Vec3 eye = transformPoint(inverse(root.worldMatrix()), bus->posicaoCamF1->position());
    EXPECT_LT(eye.z + kNearClip, collider.max.z - 1) << "the cab would show what the nose is pressed against";
}

INSTANTIATE_TEST_SUITE_P(Each, BusBodies, testing::ValuesIn([] {
                             std::vector<std::string> codes;
                             for (const BusDescription& bus : busDescriptions()) codes.push_back(bus.code);
                             return codes;
                         }()),
                         [](const auto& each) { return each.param; });

/// Driven square into a building's wall, at the fine and the coarse physics step, the nose goes in no further than
/// it travels in one step, and is pushed back out to the face.
TEST_F(BusTest, CrashingIntoAWallSinksNoFurtherThanAStep) {
    for (const float step : {0.02f, 0.0334f}) {
        Time::setPhysicsStep(step);
        for (const char* code : {"PAR1200", "zok", "MiBRTUDA", "JPickup"}) {
            for (const float kmh : {20.0f, 35.0f, 50.0f}) {
                SCOPED_TRACE(testing::Message() << code << " at " << kmh << " km/h, step " << step << " s");
                loadReadyToGo(code);
                Object& root = bus->object();
                accelerateTo(kmh);
                const float face = noseZ(root) + 3;
                Object& wall = Object::create("wall");
                addMeshCollider(
                    wall, makeCollisionMesh(*coachwork::solids::block({-20, 0, face}, {20, 6, face + 8}).toMesh()));
                float deepest = -1e9f;
                float fastest = 0;
                for (int frame = 0; frame < 240; ++frame) {
                    drive(1, 0, 0, 0);
                    frames(1);
                    fastest = std::max(fastest, bus->speedkmh);
                    deepest = std::max(deepest, noseZ(root) - face);
                }
                EXPECT_LT(deepest, fastest / 3.6f * step + kFewCm);
                EXPECT_LT(noseZ(root) - face, 0.02f) << "at rest";
                wall.destroyNow();
            }
        }
    }
}

} // namespace
} // namespace vantor

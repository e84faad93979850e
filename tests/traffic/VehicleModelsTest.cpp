#include "content/vehicles/RoadModels.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

using bodywork::RoadStyle;

void expectSameOutline(const Bounds& far, const Bounds& near, float leeway) {
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(far.min[axis], near.min[axis], leeway) << "axis " << axis;
        EXPECT_NEAR(far.max[axis], near.max[axis], leeway) << "axis " << axis;
    }
}

// Mirrors and lamps are all that may stand out of the far body's outline, and wheels out of the distant body's. A
// tanker is mostly its tank.
TEST(RoadModels, AFarBodyHasTheOutlineOfTheVehicleInFarFewerTriangles) {
    for (int style = 0; style <= int(RoadStyle::TankTrailer); ++style) {
        SCOPED_TRACE(style);
        const auto model = bodywork::roadModel(RoadStyle(style), 0xb03a2e);
        ASSERT_TRUE(model->farBody);
        const bool tanker = RoadStyle(style) == RoadStyle::TankTrailer;
        const float share = tanker ? 0.8f : 0.7f;
        EXPECT_LT(model->farBody->triangleCount(), model->body->triangleCount() * share);
        EXPECT_LT(model->farBody->vertices.size(), model->body->vertices.size() * share);
        expectSameOutline(model->farBody->bounds(), model->body->bounds(), 0.25f);
        // Only what has a shell has a distant body, which keeps the outline in fewer triangles still.
        if (!model->distantBody) continue;
        EXPECT_LT(model->distantBody->triangleCount(), model->farBody->triangleCount() * (tanker ? 0.8f : 0.6f));
        expectSameOutline(model->distantBody->bounds(), model->body->bounds(), 0.35f);
    }
}

} // namespace
} // namespace vantor

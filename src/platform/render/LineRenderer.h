#pragma once

#include "platform/render/Renderer.h"

namespace vantor {

/// A level ribbon through world points. It then moves with its object, and so with the origin.
class LineRenderer : public Renderer {
public:
    void setPoints(const std::vector<Vec3>& worldPoints, float width);
    int pointCount() const { return mesh() ? int(mesh()->vertices.size() / 2) : 0; }
};

} // namespace vantor

#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

#include <vector>

namespace vantor {

/// A cubic Bézier curve.
struct CubicCurve {
    Vec3 start, startHandle, endHandle, end;

    Vec3 pointAt(float t) const;
    Vec3 tangentAt(float t) const; ///< Of unit length.
    /// The parameter at which a share, 0..1, of the curve's length has been travelled.
    float parameterAtShare(float share) const;
};

/// A chain of curves through nodes, in its object's space.
class Spline : public Component {
public:
    struct Node {
        Vec3 position;
        Vec3 handle; ///< The point towards which the curve leaves; it arrives from the opposite side.
    };

    const std::vector<Node>& nodes() const { return nodes_; }
    void addNode(Node node);
    void removeNode(int index);
    void moveNode(int index, Node node) { nodes_.at(index) = node; }
    std::vector<CubicCurve> curves() const;

    /// Each listener has one handler, which hears when the number of nodes changes.
    void listen(Component& listener, std::function<void()> handler);
    void stopListening(Component& listener);

private:
    void announceCount();

    std::vector<Node> nodes_;
    std::vector<std::pair<Ref<Component>, std::function<void()>>> listeners_;
};

} // namespace vantor

/*
 * Holds an object's pose relative to its parent and derives the world pose from it. An accepted
 * local change marks the object and everything under it stale; refreshWorld recomputes the cached
 * matrix and rotation and clears the mark. The world-space setters convert through the parent and
 * end in the local ones, which ignore equal or non-finite values.
 */
#include "platform/scene/Object.h"

namespace vantor {

void Object::poseChanged() {
    // Counts this object's own changes; a parent's move arrives through markStale and leaves the
    // count alone.
    ++localVersion_;
    markStale();
}

void Object::markStale() {
    // Everything under a stale object is stale already.
    if (std::exchange(stale_, true)) return;
    // Components hear of the first change after a refresh. Further moves before the next refresh
    // return above and tell them nothing.
    if (watched_)
        for (const auto& component : components_)
            if (component->watchesTransform_) component->onTransformChanged();
    for (Object* child : children_) child->markStale();
}

void Object::refreshWorld() const {
    world_ = composeMatrix(localPosition_, localRotation_, localScale_);
    worldRotation_ = localRotation_;
    if (parent_) {
        world_ = parent_->worldMatrix() * world_;
        // Reads the parent's cached field directly, so the parent must be up to date by now. Keep
        // this after the worldMatrix() call.
        worldRotation_ = parent_->worldRotation_ * localRotation_;
    }
    stale_ = false;
}

void Object::setLocalPosition(Vec3 position) {
    if (position == localPosition_ || !isFinite(position)) return;
    localPosition_ = position;
    poseChanged();
}

void Object::setLocalRotation(Quat rotation) {
    // One test covers all four parts, as a NaN or infinity in any of them makes the dot product
    // non-finite.
    if (rotation == localRotation_ || !std::isfinite(dot(rotation, rotation))) return;
    localRotation_ = normalized(rotation);
    poseChanged();
}

void Object::setLocalScale(Vec3 scale) {
    if (scale == localScale_ || !isFinite(scale)) return;
    localScale_ = scale;
    poseChanged();
}

Vec3 Object::worldScale() const {
    if (!parent_) return localScale_;
    const Vec3 inherited = parent_->worldScale();
    // With an even inherited scale no matrix is needed: (1, 2, 1) under 2 gives (2, 4, 2).
    if (inherited.x == inherited.y && inherited.y == inherited.z) return localScale_ * inherited;
    // An uneven scale under a rotation is a shear: this is its share along each of our own axes.
    const Mat4& world = worldMatrix();
    return {dot(Vec3(world[0]), right()), dot(Vec3(world[1]), up()), dot(Vec3(world[2]), forward())};
}

void Object::setPosition(Vec3 position) { setLocalPosition(parent_ ? parent_->toLocalPoint(position) : position); }

void Object::setRotation(Quat rotation) {
    // For a unit rotation the conjugate is the inverse: a world turn of 120 degrees about y, under
    // a parent turned 90 about y, leaves 30 locally.
    setLocalRotation(parent_ ? conjugate(parent_->rotation()) * rotation : rotation);
}

void Object::setPose(Vec3 position, Quat rotation) {
    setPosition(position);
    setRotation(rotation);
}

void Object::rotateAround(Vec3 worldPoint, Vec3 worldAxis, float degrees) {
    const Quat turn = angleAxis(degrees, worldAxis);
    // Both arguments are worked out from the old pose before setPose changes it. A turn of 90
    // degrees about z through the origin takes (1, 0, 0) to (0, 1, 0).
    setPose(worldPoint + turn * (position() - worldPoint), turn * rotation());
}

void Object::lookAt(Vec3 worldPoint, Vec3 worldUp) {
    // A point at the object's own position gives no direction, so the rotation stays as it is.
    if (worldPoint != position()) setRotation(lookRotation(worldPoint - position(), worldUp));
}

Vec3 Object::toLocalPoint(Vec3 world) const { return inverse(glm::mat3(worldMatrix())) * (world - position()); }

} // namespace vantor

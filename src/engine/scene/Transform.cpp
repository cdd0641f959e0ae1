/*
 * Keeps a tree of local poses and works out world poses from them on demand. A setter writes one
 * local field and marks the subtree stale; the next read through `World` calls `Refresh`, which
 * first brings the parent's pose up to date. World-space setters convert to the parent's space and
 * then go through the local ones. `SetParent` keeps both ends of a link, `parent_` and the
 * parent's `children_`, in step.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/World.h"

namespace {

// A flattened axis has lost its coordinate: any value is as good as another, and 0 is finite.
Vector3 Unscale(Vector3 v, Vector3 scale) {
    const auto divide = [](float value, float by) { return by == 0.0f ? 0.0f : value / by; };
    return {divide(v.x, scale.x), divide(v.y, scale.y), divide(v.z, scale.z)};
}

}  // namespace

void Transform::SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    localRotation_ = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    Invalidate();
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation((parent_ ? parent_->rotation().Inverse() * rotation : rotation).Normalized());
}

void Transform::LookAlong(Vector3 direction, Vector3 worldUp) {
    if (direction.Normalized() != Vector3::ZERO) SetRotation(Quaternion::LookRotation(direction, worldUp));
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    // Ancestors are undone first, from the root down, then this level's position, rotation and
    // scale, the reverse of TRS. For a root at (1, 0, 0) with scale 2 and no rotation, (5, 0, 0)
    // gives (4, 0, 0) and then (2, 0, 0).
    if (parent_) point = parent_->InverseTransformPoint(point);
    return Unscale(localRotation_.Inverse() * (point - localPosition_), localScale_);
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
    if (newParent == parent_) return;
    // A cycle would make the recursion along `parent_` endless. The check throws before a field
    // has changed.
    if (newParent && newParent->IsChildOf(*this)) throw std::logic_error(owner.Path() + " cannot be its own ancestor");

    if (keepWorldPose) {
        // These are read before a local field is written, since they are worked out from those
        // fields. A world scale of 6 under a parent of scale 3 then becomes a local 2.
        const Vector3 scale = lossyScale();
        const Vector3 place = position();
        const Quaternion facing = rotation();
        localScale_ = newParent ? Unscale(scale, newParent->lossyScale()) : scale;
        localPosition_ = newParent ? newParent->InverseTransformPoint(place) : place;
        localRotation_ = newParent ? newParent->rotation().Inverse() * facing : facing;
    }
    Detach();
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    Invalidate();
    owner.RefreshActivity();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsChildOf(ancestor));
}

Handle<Transform> Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* child : children_) {
        if (child->owner.name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // A miss below one child goes on to the next, so siblings may share a name.
        if (auto deeper = child->Find(path.substr(slash + 1))) return deeper;
    }
    return {};
}

void Transform::SetInterpolated(bool interpolated) {
    ::World::Current().interpolator.Follow(*this, interpolated);
}

void Transform::ResetInterpolation() {
    ::World::Current().interpolator.Reset(*this);
}

void Transform::Refresh() const {
    world.matrix = Matrix4::TRS(localPosition_, localRotation_, localScale_);
    world.rotation = localRotation_;
    if (parent_) {
        const WorldPose& above = parent_->World();
        world.matrix = above.matrix * world.matrix;
        world.rotation = above.rotation * world.rotation;
    }
    // Counts refreshes, not setter calls: ten moves between two reads add 1.
    ++world.version;
    stale = false;
}

void Transform::Invalidate() {
    // Nothing under a stale transform can be fresh, since refreshing it would have refreshed this one.
    if (stale) return;
    stale = true;
    for (Transform* child : children_) child->Invalidate();
}

void Transform::Detach() {
    // Only unlinks. The cached pose stays as it was, which is why `SetParent` invalidates
    // afterwards.
    if (parent_) std::erase(parent_->children_, this);
    parent_ = nullptr;
}

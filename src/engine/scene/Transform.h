#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/math/Matrix4.h"

class GameObject;

/// Where an object stands, and its place in the tree of objects. Unqualified names are in world space.
class Transform final : public Watchable {
public:
    explicit Transform(GameObject& owner) : owner(owner) {}

    [[nodiscard]] GameObject& gameObject() const { return owner; }

    [[nodiscard]] Vector3 localPosition() const { return localPosition_; }
    [[nodiscard]] Quaternion localRotation() const { return localRotation_; }
    [[nodiscard]] Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    [[nodiscard]] Vector3 localScale() const { return localScale_; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    void SetLocalScale(Vector3 scale);

    [[nodiscard]] Vector3 position() const { return parent_ ? localToWorld().Column(3) : localPosition_; }
    [[nodiscard]] Quaternion rotation() const { return parent_ ? World().rotation : localRotation_; }
    [[nodiscard]] Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    /// The product of the scales up the tree; exact unless a rotation lies under an uneven scale.
    [[nodiscard]] Vector3 lossyScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }

    [[nodiscard]] Vector3 right() const { return rotation() * Vector3::RIGHT; }
    [[nodiscard]] Vector3 up() const { return rotation() * Vector3::UP; }
    [[nodiscard]] Vector3 forward() const { return rotation() * Vector3::FORWARD; }
    /// Changes nothing when `target` is where the object stands.
    void LookAt(Vector3 target, Vector3 worldUp = Vector3::UP) { LookAlong(target - position(), worldUp); }
    /// Changes nothing when `direction` is zero.
    void LookAlong(Vector3 direction, Vector3 worldUp = Vector3::UP);
    /// Turns about the object's own axes.
    void Rotate(Quaternion turn) { SetLocalRotation((localRotation_ * turn).Normalized()); }

    [[nodiscard]] const Matrix4& localToWorld() const { return World().matrix; }
    /// Changes whenever `localToWorld` does, for those who cache what follows from it.
    [[nodiscard]] std::uint32_t version() const { return World().version; }
    [[nodiscard]] Vector3 TransformPoint(Vector3 local) const { return localToWorld().MultiplyPoint(local); }
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 point) const;
    /// Directions are rotated but not scaled.
    [[nodiscard]] Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    [[nodiscard]] Vector3 InverseTransformDirection(Vector3 world) const { return rotation().Inverse() * world; }

    /// Null for a root. The tree's pointers are for walking it; keep a `Handle` instead.
    [[nodiscard]] Transform* parent() const { return parent_; }
    [[nodiscard]] const std::vector<Transform*>& children() const { return children_; }
    /// Becomes the last child of `newParent`, or a root. Keeps either its pose in the world or its local values.
    void SetParent(Transform* newParent, bool keepWorldPose = true);
    /// True of the transform itself too.
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;
    /// A child by its exact name, or a deeper one by names joined with "/". Inactive objects are found too.
    [[nodiscard]] Handle<Transform> Find(std::string_view path) const;

    /// For what is moved in physics steps: from the late step on and when drawn, it trails its true pose by less than
    /// one step, so that it glides at any frame rate. Moves made outside physics steps show at once.
    void SetInterpolated(bool interpolated);
    /// After a jump made inside a physics step, so that it is not drawn on its way.
    void ResetInterpolation();

private:
    friend class GameObject;
    friend class ObjectBuilder;

    struct WorldPose {
        Matrix4 matrix;
        Quaternion rotation;
        std::uint32_t version = 0;
    };

    const WorldPose& World() const {
        if (stale) Refresh();
        return world;
    }
    void Refresh() const;
    void Invalidate();
    void Detach();

    GameObject& owner;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::ONE;
    mutable bool stale = true;
    mutable WorldPose world;
};

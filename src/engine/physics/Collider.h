#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

/// A solid shape. With a `RigidBody` on the same object it is that body's shape; without one it stands fast, and may be
/// moved by its transform.
class Collider : public Component {
public:
    enum class Shape { Box, Cylinder };

    void Declare(Fields& fields) override;

    Vector3 center;               ///< in the object's space
    Vector3 size = Vector3::ONE;  ///< before the object's scale
    float friction = 0.6f;
    float bounciness = 0.0f;
    LayerMask ignoredLayers{0};  ///< it passes through objects on these
    const Shape shape;

protected:
    explicit Collider(Shape shape) : shape(shape) {}

private:
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider final : public Collider {
public:
    BoxCollider() : Collider(Shape::Box) {}
};

/// Upright, as wide as `size.x`.
class CylinderCollider final : public Collider {
public:
    CylinderCollider() : Collider(Shape::Cylinder) {}
};

/*
 * Registers a collider with the current `Physics` when it is enabled and removes it when disabled,
 * and declares its tunable fields.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Physics.h"

void Collider::Declare(Fields& fields) {
    fields.Add("center", center);
    fields.Add("size", size);
    fields.Add("friction", friction);
    fields.Add("bounciness", bounciness);
    fields.Add("ignoredLayers", ignoredLayers);
}

void Collider::OnEnable() {
    Physics::Current().Add(*this);
}

void Collider::OnDisable() {
    Physics::Current().Remove(*this);
}

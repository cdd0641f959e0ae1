#pragma once

#include "engine/scene/Component.h"

namespace GameObjectExtensions {

/// The object's `T`, which is added if it has none.
template <class T>
Handle<T> EnsureComponent(GameObject& object) {
    const Handle<T> existing = object.GetComponent<T>();
    return existing ? existing : object.AddComponent<T>();
}

/// Moves the object and everything below it.
inline void SetLayer(GameObject& object, int layer) {
    object.SetLayerRecursively(layer);
}

}  // namespace GameObjectExtensions

#pragma once

#include "engine/render/renderers/MeshRenderer.h"

/// The objects that a circuit's builders make. They never move, and building again replaces them.
namespace GeneratedObjects {

/// A static child of `parent`, or a root, at that place in the world.
GameObject& CreateStatic(std::string name, Transform* parent, Vector3 position = {});
/// A static, empty child in place of any of the same name.
Transform& ReplaceChild(Transform& parent, std::string name);
/// Destroys the active object of that name, wherever it is, if there is one.
void DestroyExisting(std::string_view name);
/// Shows a mesh that takes shadows and casts none.
MeshRenderer& Show(GameObject& object, std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material);

}  // namespace GeneratedObjects

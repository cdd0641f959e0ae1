/*
 * Creates and destroys the scene objects that track builders generate. ReplaceChild goes through
 * CreateStatic, so both give static objects, and Show then puts a mesh on one.
 */
#include "track/util/GeneratedObjects.h"

namespace GeneratedObjects {

GameObject& CreateStatic(std::string name, Transform* parent, Vector3 position) {
    GameObject& object = *GameObject::Create(std::move(name), parent);
    object.isStatic = true;
    object.transform().SetPosition(position);
    return object;
}

Transform& ReplaceChild(Transform& parent, std::string name) {
    // The old child has to go first: afterwards Find could not tell the two apart by name. The new
    // child gets CreateStatic's default position, which is in world space and not relative to
    // `parent`.
    if (const auto old = parent.Find(name)) old->gameObject().DestroyImmediate();
    return CreateStatic(std::move(name), &parent).transform();
}

void DestroyExisting(std::string_view name) {
    if (const auto existing = GameObject::Find(name)) existing->DestroyImmediate();
}

MeshRenderer& Show(GameObject& object, std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material) {
    MeshRenderer& renderer = *object.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    renderer.castShadows = false;
    return renderer;
}

}  // namespace GeneratedObjects

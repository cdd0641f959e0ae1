/*
 * Turns a recipe into live objects. `BuildAsleep` makes an inactive root, `Shape` walks the recipe
 * below it, making or amending objects and noting components in `unfilled`, and `Fill` then reads
 * the fields. `Build` wakes the one root, while `BuildScene` detaches its roots from a temporary
 * holder and wakes them as one batch. `unfilled` points into the recipe, which must stay in place
 * until `Fill` is done.
 */
#include "engine/scene/loading/ObjectBuilder.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/render/resources/Model.h"

namespace {

// Searches breadth first, so the match nearest to `top` wins. The name may be a path such as
// "Body/Wheel", which `Find` follows from each candidate.
GameObject& FindAmended(GameObject& top, const ObjectRecipe& recipe) {
    std::vector<Transform*> queue{&top.transform()};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const Transform& above = *queue[i];
        if (const auto found = above.Find(recipe.name)) return found->gameObject();
        // The queue grows while it is walked, hence the index; `above` refers to the Transform and
        // not to the queue's slot.
        queue.insert(queue.end(), above.children().begin(), above.children().end());
    }
    recipe.amends->Fail("overrides an object that is not there");
}

bool SameType(const Component& a, const Component& b) {
    return typeid(a) == typeid(b);
}

void MarkStatic(GameObject& object, bool isStatic) {
    object.isStatic = isStatic;
    for (Transform* child : object.transform().children()) MarkStatic(child->gameObject(), isStatic);
}

}  // namespace

Handle<GameObject> ObjectBuilder::Build(const ObjectRecipe& recipe, Transform* parent,
                                        const std::function<void(Transform&)>& place) {
    Handle<GameObject> root = BuildAsleep(recipe, parent);
    if (!root) return {};
    if (place) place(root->transform());
    root->SetActive(recipe.active);
    return root;
}

void ObjectBuilder::BuildScene(const ObjectRecipe& scene) {
    const Handle<GameObject> holder = BuildAsleep(scene, nullptr);
    if (!holder) return;

    // The roots wake together, so that the order between component types holds across the whole scene.
    std::vector<Component*> waking;
    // Walks a copy, because `Detach` erases from the holder's own list.
    for (Transform* root : std::vector(holder->transform().children())) {
        root->Detach();
        if (root->gameObject().activeSelf()) root->gameObject().SpreadActivity(true, waking);
    }
    holder->DestroyImmediate();
    GameObject::WakeInOrder(waking);
}

Handle<GameObject> ObjectBuilder::BuildAsleep(const ObjectRecipe& recipe, Transform* parent) {
    Handle<GameObject> root = GameObject::Create(recipe.name, parent);
    // Inactive before a component is attached, so that none wakes with unread fields.
    root->SetActive(false);
    try {
        ObjectBuilder builder;
        builder.Shape(*root, recipe);
        builder.Fill();
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        // One fault drops the whole tree; the handle then reads as empty, which both callers test.
        root->DestroyImmediate();
    }
    return root;
}

void ObjectBuilder::Shape(GameObject& object, const ObjectRecipe& recipe) {
    if (recipe.position) object.transform().SetLocalPosition(*recipe.position);
    if (recipe.rotation) object.transform().SetLocalRotation(*recipe.rotation);
    if (recipe.scale) object.transform().SetLocalScale(*recipe.scale);
    if (recipe.layer) object.SetLayerRecursively(*recipe.layer);
    MarkStatic(object, recipe.isStatic.value_or(object.isStatic));

    if (recipe.model) recipe.model->BuildInto(object);

    // Listed before the loop attaches anything: if the model brought no "Lamp", the keys "Lamp"
    // and "Lamp#left" give two components instead of the second changing the first.
    const auto fromModel = object.GetComponents<Component>();
    for (const auto& component : recipe.components) {
        std::unique_ptr<Component> fresh = component.factory();
        // Naming a component that the model brought changes that one.
        const auto brought = std::ranges::find_if(fromModel, [&](const auto& old) { return SameType(*old, *fresh); });
        unfilled.push_back(
            {brought != fromModel.end() ? brought->get() : &object.Attach(std::move(fresh)), &component});
    }
    for (const ObjectRecipe& child : recipe.children) ShapeChild(object, child);
}

void ObjectBuilder::ShapeChild(GameObject& parent, const ObjectRecipe& recipe) {
    GameObject& child =
        recipe.amends ? FindAmended(parent, recipe) : *GameObject::Create(recipe.name, &parent.transform());
    // Set ahead of `Shape`, which falls back on it: under a static parent a child is static unless
    // its recipe says false.
    child.isStatic = parent.isStatic;
    child.SetActive(recipe.active);
    Shape(child, recipe);
}

void ObjectBuilder::Fill() const {
    for (const auto& [component, recipe] : unfilled) {
        std::vector<DataNode> layers;
        for (const DataNode& layer : recipe->layers) layers.push_back(layer.WithScope(&component->transform()));
        Fields fields(layers, &component->handlers);
        fields.Add("enabled", component->enabled_);
        component->Declare(fields);
        // Must follow `Declare`, since until then the component's own keys are unknown.
        fields.RejectUnknown();
    }
}

#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/loading/ObjectRecipe.h"

/// Makes objects from recipes in three passes, so that fields can refer to any object of the tree and every component
/// finds its neighbours complete: all objects, then all fields, then all creation steps.
/// Faulty content is logged and leaves nothing behind.
class ObjectBuilder {
public:
    /// `place`, if given, may move the root before anything is created.
    static Handle<GameObject> Build(const ObjectRecipe& recipe, Transform* parent,
                                    const std::function<void(Transform&)>& place);
    /// Builds the recipe's children as roots.
    static void BuildScene(const ObjectRecipe& scene);

private:
    struct Unfilled {
        Component* component;
        const ObjectRecipe::ComponentRecipe* recipe;
    };

    static Handle<GameObject> BuildAsleep(const ObjectRecipe& recipe, Transform* parent);
    void Shape(GameObject& object, const ObjectRecipe& recipe);
    void ShapeChild(GameObject& parent, const ObjectRecipe& recipe);
    void Fill() const;

    std::vector<Unfilled> unfilled;
};

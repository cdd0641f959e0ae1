/*
 * Turns a content file into a shared, read-only recipe once, and then makes objects from it
 * without parsing again. `Load` and `Read` are the two ways to fill in that recipe, from a whole
 * file or from a node inside other content. Instantiation, the name and the field lookup all
 * dereference the recipe, so one of the two must have run first.
 */
#include "engine/scene/loading/Template.h"

#include "engine/assets/Fields.h"
#include "engine/render/resources/Model.h"
#include "engine/scene/loading/ObjectBuilder.h"
#include "engine/scene/loading/ObjectRecipe.h"

std::shared_ptr<Template> Template::Load(const AssetFile& file) {
    auto loaded = std::make_shared<Template>();
    ObjectRecipe recipe{.name = file.name()};
    if (file.fileName.ends_with(Model::EXTENSIONS[0])) {
        recipe.model = Assets::Load<Model>(file.path);
        // A model that cannot be loaded gives no template at all, so a caller has to expect null
        // here.
        if (!recipe.model) return nullptr;
    } else {
        loaded->source = file.ReadJson();
        recipe.ApplyTemplate(*loaded->source, std::nullopt);
    }
    loaded->recipe = std::make_shared<const ObjectRecipe>(std::move(recipe));
    return loaded;
}

const std::string& Template::name() const {
    return recipe->name;
}

Handle<GameObject> Template::Instantiate(Transform* parent) const {
    return ObjectBuilder::Build(*recipe, parent, {});
}

Handle<GameObject> Template::Instantiate(Vector3 position, Quaternion rotation) const {
    return ObjectBuilder::Build(*recipe, nullptr, [&](Transform& root) {
        root.SetPosition(position);
        root.SetRotation(rotation);
    });
}

std::optional<DataNode> Template::FindField(std::string_view component, std::string_view field) const {
    for (const auto& candidate : recipe->components) {
        // The first component with that key settles the answer, so a later one with the same key
        // is not looked at.
        if (candidate.key == component) return Fields(candidate.layers).Take(field);
    }
    return std::nullopt;
}

void Read(const DataNode& node, Template& inPlace) {
    ObjectRecipe recipe;
    recipe.Apply(node);
    inPlace.recipe = std::make_shared<const ObjectRecipe>(std::move(recipe));
}

Handle<GameObject> Instantiate(std::string_view path, Transform* parent) {
    const auto objectTemplate = Assets::Load<Template>(path);
    return objectTemplate ? objectTemplate->Instantiate(parent) : Handle<GameObject>();
}

/*
 * Folds a description into a recipe, layer on layer: template, model, placement, components,
 * children, overrides. An absent key leaves what an earlier layer set, so a template supplies
 * defaults and the description using it has the last word. `ApplyBase` brings in a template, going
 * back through `ApplyTemplate` and `Apply` when arguments must be worked into its source.
 */
#include "engine/scene/loading/ObjectRecipe.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/math/Vector2.h"
#include "engine/render/resources/Model.h"
#include "engine/scene/Layers.h"
#include "engine/scene/loading/Template.h"

namespace {

const std::vector<std::string_view> OBJECT_KEYS{"name",     "template", "with",      "parameters", "model",
                                                "position", "rotation", "scale",     "layer",      "active",
                                                "static",   "children", "overrides", "components"};

Vector3 ReadPosition(const DataNode& node) {
    // Two numbers leave z at 0: [3, 4] becomes (3, 4, 0).
    if (node.Elements().size() != 2) return node.As<Vector3>();
    const auto flat = node.As<Vector2>();
    return {flat.x, flat.y, 0.0f};
}

// Defaults first, then the caller's values over them: parameters {size: 1, speed: 5} with {speed:
// 8} bind size 1 and speed 8. An argument that names no parameter is refused by `RequireOnly`.
DataNode::Arguments Bind(const std::optional<DataNode>& parameters, const std::optional<DataNode>& arguments) {
    DataNode::Arguments bound;
    if (parameters) {
        for (auto& [name, fallback] : parameters->Members()) bound.emplace(name, std::move(fallback));
    }
    if (!arguments) return bound;

    std::vector<std::string_view> names;
    for (auto& [name, value] : bound) {
        names.push_back(name);
        value = arguments->Find(name).value_or(value);
    }
    arguments->RequireOnly(names);
    return bound;
}

}  // namespace

void ObjectRecipe::Apply(const DataNode& description) {
    description.RequireOnly(OBJECT_KEYS);
    // Comes first because taking over a finished template assigns the whole recipe and would wipe
    // out anything laid before it.
    if (const auto path = description.Find("template")) ApplyBase(*path, description.Find("with"));
    if (const auto path = description.Find("model")) Read(*path, model);
    ApplyPlacement(description);
    if (const auto table = description.Find("components")) ApplyComponents(*table);
    if (const auto list = description.Find("children")) {
        for (const DataNode& child : list->Elements()) {
            // Appended, not matched by name with inherited children. Changing those is left to
            // `overrides`, which come last so that they can reach the new ones too.
            if (!child.IsNull()) children.emplace_back().Apply(child);
        }
    }
    if (const auto table = description.Find("overrides")) ApplyOverrides(*table);
}

void ObjectRecipe::ApplyTemplate(const DataNode& file, const std::optional<DataNode>& arguments) {
    // `Apply` may take the name of the template this file builds on, so the own one is put back
    // unless the file sets a name.
    const std::string ownName = name;
    const auto parameters = file.Find("parameters");
    Apply(parameters || arguments ? file.WithArguments(Bind(parameters, arguments)) : file);
    if (!file.Find("name")) name = ownName;
}

void ObjectRecipe::ApplyBase(const DataNode& path, const std::optional<DataNode>& arguments) {
    const auto base = path.As<std::shared_ptr<const Template>>();
    if (arguments && base->source) {
        name = base->name();
        ApplyTemplate(*base->source, arguments);
    } else {
        *this = *base->recipe;
    }
}

void ObjectRecipe::ApplyPlacement(const DataNode& description) {
    if (const auto node = description.Find("name")) name = node->Text();
    if (const auto node = description.Find("position")) position = ReadPosition(*node);
    if (const auto node = description.Find("rotation")) rotation = node->As<Quaternion>();
    if (const auto node = description.Find("scale")) {
        // A single number scales evenly: 2 gives (2, 2, 2).
        scale = node->IsNumber() ? Vector3::ONE * node->As<float>() : node->As<Vector3>();
    }
    if (const auto node = description.Find("layer")) layer = ReadLayer(*node);
    if (const auto node = description.Find("active")) active = node->Flag();
    if (const auto node = description.Find("static")) isStatic = node->Flag();
}

void ObjectRecipe::ApplyComponents(const DataNode& table) {
    for (const auto& [key, fields] : table.Members()) {
        // Compares the whole key, so "Lamp#left" and "Lamp#right" are two entries, though both ask
        // for the factory of "Lamp". Null removes an inherited entry and does nothing where there
        // is none.
        const auto existing = std::ranges::find(components, key, &ComponentRecipe::key);
        if (fields.IsNull()) {
            if (existing != components.end()) components.erase(existing);
        } else if (existing != components.end()) {
            existing->layers.push_back(fields);
        } else if (const auto factory = ComponentRegistry::Find(key.substr(0, key.find('#')))) {
            components.push_back({key, factory, {fields}});
        } else {
            fields.Fail("is not a registered component type");
        }
    }
}

void ObjectRecipe::ApplyOverrides(const DataNode& table) {
    for (const auto& [path, changes] : table.Members()) {
        ObjectRecipe* target = FindBelow(path);
        // What the recipe does not hold is taken for a node of the model; `FindAmended` looks it
        // up when the tree is built.
        if (!target) target = &children.emplace_back(ObjectRecipe{.name = path, .amends = changes});
        target->Apply(changes);
    }
}

ObjectRecipe* ObjectRecipe::FindBelow(std::string_view path) {
    const std::size_t slash = path.find('/');
    const auto child = std::ranges::find(children, path.substr(0, slash), &ObjectRecipe::name);
    // The first child that matches settles the search: for "Body/Wheel" the rest, "Wheel", is
    // sought at any depth below "Body" and nowhere else. Without a match the whole path is tried
    // under each child in turn.
    if (child != children.end()) return slash == path.npos ? &*child : child->FindBelow(path.substr(slash + 1));
    for (ObjectRecipe& deeper : children) {
        if (ObjectRecipe* found = deeper.FindBelow(path)) return found;
    }
    return nullptr;
}

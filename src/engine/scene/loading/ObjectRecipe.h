#pragma once

#include "engine/assets/DataNode.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/ComponentRegistry.h"

struct Model;

/// An object's description with its templates, arguments and overrides worked in, ready to be built.
struct ObjectRecipe {
    struct ComponentRecipe {
        std::string key;  ///< the type's name, with "#label" where an object has several
        ComponentRegistry::Factory factory;
        std::vector<DataNode> layers;  ///< later ones override
    };

    std::string name = "Object";
    std::shared_ptr<const Model> model;
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
    std::optional<Vector3> scale;
    std::optional<int> layer;      ///< else the parent's
    std::optional<bool> isStatic;  ///< else the parent's
    bool active = true;
    std::vector<ComponentRecipe> components;
    std::vector<ObjectRecipe> children;
    /// Set when this changes a node of a model instead of making an object: the override that asked for it.
    std::optional<DataNode> amends;

    /// Lays a description over what the recipe holds so far.
    void Apply(const DataNode& description);
    /// The same for a template file, with the caller's `arguments` in place of its parameters' defaults.
    void ApplyTemplate(const DataNode& file, const std::optional<DataNode>& arguments);

private:
    void ApplyBase(const DataNode& path, const std::optional<DataNode>& arguments);
    void ApplyPlacement(const DataNode& description);
    void ApplyComponents(const DataNode& table);
    void ApplyOverrides(const DataNode& table);
    ObjectRecipe* FindBelow(std::string_view path);
};

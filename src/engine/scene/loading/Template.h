#pragma once

#include <array>

#include "engine/assets/Assets.h"
#include "engine/scene/GameObject.h"

struct ObjectRecipe;

/// A tree of objects described in content, from which any number can be made. See docs/content-format.md.
/// A model is a template too.
class Template {
public:
    static constexpr std::array<std::string_view, 2> EXTENSIONS{".json", ".glb"};
    static std::shared_ptr<Template> Load(const AssetFile& file);

    /// The name that its objects get.
    [[nodiscard]] const std::string& name() const;

    /// The object keeps the template's local pose under `parent`. Its components have all their fields before any is
    /// created. Empty, with an error in the log, if the content is at fault.
    Handle<GameObject> Instantiate(Transform* parent = nullptr) const;
    /// A root that stands at that place by the time its components are created.
    Handle<GameObject> Instantiate(Vector3 position, Quaternion rotation) const;

    /// A field of one of the root's components as it is written, without making an object.
    [[nodiscard]] std::optional<DataNode> FindField(std::string_view component, std::string_view field) const;

private:
    friend struct ObjectRecipe;
    friend void Read(const DataNode& node, Template& inPlace);

    std::optional<DataNode> source;
    std::shared_ptr<const ObjectRecipe> recipe;
};

void Read(const DataNode& node, Template& inPlace);

/// Empty, silently, when there is no such template.
Handle<GameObject> Instantiate(std::string_view path, Transform* parent = nullptr);

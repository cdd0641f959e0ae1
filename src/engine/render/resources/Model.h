#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"

class GameObject;
class Mesh;
struct AnimationClip;
struct AssetFile;
struct Material;
struct Skin;

/// A glTF model, converted to the game's left-handed space by negating x. `Assets::Load<Model>` reads a .glb file.
struct Model {
    /// What one renderer draws.
    struct Part {
        std::shared_ptr<const Mesh> mesh;
        std::shared_ptr<const Material> material;
        std::shared_ptr<const Skin> skin;  ///< null for a rigid part
        std::vector<int> bones;            ///< the skin's nodes
    };

    struct Node {
        std::string name;
        int parent = -1;  ///< -1 at the top; a parent comes before its children
        Vector3 position;
        Quaternion rotation;
        Vector3 scale = Vector3::ONE;
        bool animated = false;  ///< some clip moves it, so neither it nor its children can be static
        std::vector<Part> parts;
    };

    std::vector<Node> nodes;
    std::vector<std::shared_ptr<const AnimationClip>> clips;

    static constexpr std::array<std::string_view, 1> EXTENSIONS{".glb"};
    [[nodiscard]] static std::shared_ptr<Model> Load(const AssetFile& file);
    /// From the contents of a .glb file. Throws `std::runtime_error`, saying what is wrong with it.
    [[nodiscard]] static Model FromGlb(const std::string& fileContents);

    /// Makes an object under `root` for each node, on its layer and as static as it is, with a `MeshRenderer` or
    /// `SkinnedMeshRenderer` for each part. When there are clips, `root` gets an `Animation` that holds them.
    void BuildInto(GameObject& root) const;
};

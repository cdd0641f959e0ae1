/*
 * Converts a glTF scene into a `Model` by negating x throughout, which changes its handedness.
 * `Importer` works in a fixed order: textures, then the materials that point at them, then the
 * node tree, then the mesh parts and skins, and last the clips. The later steps look nodes up
 * through `nodeIndex`, which the tree walk fills in. Whatever cannot be converted faithfully
 * enough to use throws, so a caller gets a whole model or none.
 */
#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/animation/AnimationClip.h"
#include "engine/render/gltf/GltfFile.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/render/resources/Model.h"
#include "engine/render/resources/Texture.h"

// glTF is right-handed, winds anticlockwise, counts texture rows from the top and stores linear colours.

namespace {

using Channel = AnimationClip::Channel;
using Numbers = GltfFile::Numbers;

// The sRGB curve: a straight line near black and a power above it. A linear 0.5 comes out at about
// 0.735.
float ToDisplay(double linear) {
    const auto value = static_cast<float>(linear);
    return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
}

// Alpha is a coverage and not a light level, so it skips the curve. A list of three, such as an
// emissive factor, gets an alpha of 1.
Color ToColor(const std::vector<double>& linear) {
    return {ToDisplay(linear.at(0)), ToDisplay(linear.at(1)), ToDisplay(linear.at(2)),
            linear.size() > 3 ? static_cast<float>(linear[3]) : 1.0f};
}

Vector4 ToVector(const std::vector<double>& list) {
    const auto at = [&](std::size_t i) { return i < list.size() ? static_cast<float>(list[i]) : 0.0f; };
    return {at(0), at(1), at(2), at(3)};
}

// Negating x turns a position's x around, but in a rotation it is the y and z parts that change
// sign, since turns about the x axis look the same in the mirror. Scales have no direction and
// stay.
Vector4 Mirrored(Vector4 v, Channel::Property property) {
    if (property == Channel::Property::Rotation) return {v.x, -v.y, -v.z, v.w};
    return property == Channel::Property::Position ? Vector4{-v.x, v.y, v.z, 0} : v;
}

// Mirrors x on both the input and the output side of a matrix stored column by column. An element
// changes sign when exactly one of its row and column is the first: 1, 2, 3, 4, 8 and 12 do, while
// 0 is negated twice and stays. Element 12 is the x of the translation.
template <class Element>
Matrix4 MirroredMatrix(Element element) {
    Matrix4 matrix;
    for (std::size_t i = 0; i < matrix.m.size(); ++i)
        matrix.m[i] = static_cast<float>((i % 4 == 0) != (i / 4 == 0) ? -element(i) : element(i));
    return matrix;
}

// A node gives either a matrix or separate parts. Parts that the file omits leave the node's own
// default rotation and scale, while an omitted translation reads as zeros.
void Place(Model::Node& node, const tinygltf::Node& source) {
    if (!source.matrix.empty()) {
        const Matrix4 m = MirroredMatrix([&](std::size_t i) { return source.matrix.at(i); });
        node.position = m.Column(3);
        node.rotation = Quaternion::LookRotation(m.Column(2), m.Column(1));
        // Column lengths cannot show a reflection and a rotation cannot hold one, so a mirrored
        // matrix puts the minus sign on the x scale.
        node.scale = {m.Column(0).Magnitude() * (m.IsMirrored() ? -1 : 1), m.Column(1).Magnitude(),
                      m.Column(2).Magnitude()};
        return;
    }
    const Vector4 position = Mirrored(ToVector(source.translation), Channel::Property::Position);
    const Vector4 rotation = Mirrored(ToVector(source.rotation), Channel::Property::Rotation);
    const Vector4 scale = ToVector(source.scale);
    node.position = {position.x, position.y, position.z};
    if (!source.rotation.empty()) node.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
    if (!source.scale.empty()) node.scale = {scale.x, scale.y, scale.z};
}

// Serves for one import: the lists below fill up step by step, and `Import` moves the finished
// model out.
class Importer {
public:
    explicit Importer(const std::string& contents) : file(contents), nodeIndex(file.data.nodes.size(), -1) {}

    Model Import() {
        for (const auto& texture : file.data.textures) textures.push_back(ReadTexture(texture));
        for (const auto& material : file.data.materials) materials.push_back(ReadMaterial(material));
        for (const int top : file.data.scenes.at(std::max(file.data.defaultScene, 0)).nodes) AddNode(top, -1);
        // Waits until the whole tree is in place, because a skin may name joints anywhere in it.
        // `model.nodes` no longer grows here, so the reference handed to `AddParts` stays valid.
        // Nodes outside the scene still have -1 and are passed over.
        for (std::size_t i = 0; i < nodeIndex.size(); ++i) {
            if (nodeIndex[i] >= 0 && file.data.nodes[i].mesh >= 0)
                AddParts(model.nodes[nodeIndex[i]], file.data.nodes[i]);
        }
        for (const auto& animation : file.data.animations) model.clips.push_back(ReadClip(animation));
        // `model` is a member, so without the move it would be copied.
        return std::move(model);
    }

private:
    // A picture without a buffer view lies outside the file and ends in the same error as one that
    // fails to decode.
    [[nodiscard]] std::shared_ptr<const Texture> ReadTexture(const tinygltf::Texture& source) const {
        const int view = file.data.images.at(source.source).bufferView;
        const auto texture = view < 0 ? nullptr : Texture::Decode(std::string(file.BytesOf(view)));
        if (!texture) throw std::runtime_error("its pictures must be PNG or JPEG files stored inside it");
        if (source.sampler >= 0 && file.data.samplers.at(source.sampler).wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE)
            texture->wrap = Texture::Wrap::Clamp;
        return texture;
    }

    [[nodiscard]] std::shared_ptr<const Material> ReadMaterial(const tinygltf::Material& source) const {
        const auto& surface = source.pbrMetallicRoughness;
        auto material = std::make_shared<Material>();
        material->name = source.name;
        if (source.extensions.contains("KHR_materials_unlit")) material->shader = Material::Shader::Unlit;
        if (source.alphaMode == "MASK") material->blend = Material::Blend::Cutout;
        if (source.alphaMode == "BLEND") material->blend = Material::Blend::Transparent;
        material->baseColor = ToColor(surface.baseColorFactor);
        if (surface.baseColorTexture.index >= 0) material->baseMap = textures.at(surface.baseColorTexture.index);
        // Roughness and gloss are opposites: a roughness of 0.3 becomes a gloss of 0.7.
        material->gloss = 1.0f - static_cast<float>(surface.roughnessFactor);
        material->metallic = static_cast<float>(surface.metallicFactor);
        material->emission = ToColor(source.emissiveFactor);
        material->alphaCutoff = static_cast<float>(source.alphaCutoff);
        material->doubleSided = source.doubleSided;
        return material;
    }

    // Appends a node and then, depth first, its children, so a parent always has a lower index
    // than its children.
    void AddNode(int sourceIndex, int parent) {
        const tinygltf::Node& source = file.data.nodes.at(sourceIndex);
        const int index = static_cast<int>(model.nodes.size());
        // An earlier index of 0 or more means that the node was reached before, through a second
        // parent or a loop. Throwing here also ends what would be an endless recursion.
        if (std::exchange(nodeIndex[sourceIndex], index) >= 0) throw std::runtime_error("its nodes are not a tree");
        Model::Node& node = model.nodes.emplace_back();
        node.name = source.name.empty() ? "Node" + std::to_string(sourceIndex) : source.name;
        node.parent = parent;
        Place(node, source);
        // The recursion appends to `model.nodes` and may move its storage, so `node` must not be
        // used from here on. The children get the index instead.
        for (const int child : source.children) AddNode(child, index);
    }

    // Turns a node's index in the file into its index in the model. An index outside the file's
    // list throws as well, from `at`.
    [[nodiscard]] int IndexOf(int sourceNode) const {
        if (nodeIndex.at(sourceNode) < 0) throw std::runtime_error("a skin or a clip uses a node outside its scene");
        return nodeIndex[sourceNode];
    }

    // Names from the root down, joined by slashes, as in "Root/Arm/Hand". Clips use it to say
    // which node a channel moves.
    [[nodiscard]] std::string PathOf(int index) const {
        const Model::Node& node = model.nodes[index];
        return node.parent < 0 ? node.name : PathOf(node.parent) + "/" + node.name;
    }

    void AddParts(Model::Node& node, const tinygltf::Node& source) {
        for (const tinygltf::Primitive& primitive : file.data.meshes.at(source.mesh).primitives) {
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES) continue;
            // Nodes that share a glTF mesh also share the converted one. The primitive's address
            // can serve as the key because `file.data` is not changed after parsing.
            std::shared_ptr<const Mesh>& mesh = meshes[&primitive];
            if (!mesh) mesh = ReadMesh(primitive);
            Model::Part& part = node.parts.emplace_back();
            part.mesh = mesh;
            part.material = primitive.material < 0 ? std::make_shared<Material>() : materials.at(primitive.material);
            if (source.skin < 0) continue;
            const tinygltf::Skin& skin = file.data.skins.at(source.skin);
            // Bones keep the order of the skin's joints. The joint numbers of the vertices and the
            // bind poses both count in that order, so none of the three can be reordered alone.
            for (const int joint : skin.joints) part.bones.push_back(IndexOf(joint));
            part.skin = ReadSkin(primitive, skin, mesh->vertices.size());
        }
    }

    /// Empty when the primitive lacks the attribute.
    template <class Convert>
    [[nodiscard]] auto ReadAttribute(const tinygltf::Primitive& primitive, const char* name, Convert convert) const {
        // The call inside `decltype` is never run; it only yields the element type that `convert`
        // returns.
        std::vector<decltype(convert(Numbers(), 0))> list;
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) return list;
        const Numbers numbers = file.Read(found->second);
        for (std::size_t i = 0; i < numbers.count(); ++i) list.push_back(convert(numbers, i));
        return list;
    }

    // Positions and normals get the same negated x as the nodes. Texture rows are counted from the
    // other end, so a v of 0.25 becomes 0.75. Colours without a fourth component are opaque.
    [[nodiscard]] std::shared_ptr<const Mesh> ReadMesh(const tinygltf::Primitive& primitive) const {
        const auto vector = [](const Numbers& n, std::size_t i) {
            return Vector3{-n.At(i, 0), n.At(i, 1), n.At(i, 2)};
        };
        const auto uv = [](const Numbers& n, std::size_t i) { return Vector2{n.At(i, 0), 1 - n.At(i, 1)}; };
        const auto color = [](const Numbers& n, std::size_t i) {
            return Color{ToDisplay(n.At(i, 0)), ToDisplay(n.At(i, 1)), ToDisplay(n.At(i, 2)), n.At(i, 3, 1.0f)};
        };
        auto mesh = std::make_shared<Mesh>();
        mesh->simplification = Mesh::Simplification::Free;
        mesh->vertices = ReadAttribute(primitive, "POSITION", vector);
        mesh->normals = ReadAttribute(primitive, "NORMAL", vector);
        mesh->uv = ReadAttribute(primitive, "TEXCOORD_0", uv);
        mesh->uv2 = ReadAttribute(primitive, "TEXCOORD_1", uv);
        mesh->colors = ReadAttribute(primitive, "COLOR_0", color);
        mesh->triangles = ReadTriangles(primitive, mesh->vertices.size());
        // Has to follow the triangles, from which the normals are worked out.
        if (mesh->normals.empty()) mesh->RecalculateNormals();
        return mesh;
    }

    // Without an index list, the vertices themselves are taken three at a time in order.
    [[nodiscard]] std::vector<int> ReadTriangles(const tinygltf::Primitive& primitive, std::size_t vertexCount) const {
        std::vector<int> indices;
        if (primitive.indices < 0) {
            indices.resize(vertexCount);
            std::iota(indices.begin(), indices.end(), 0);
        } else {
            for (const float index : file.Read(primitive.indices).values) indices.push_back(Math::ToInt(index));
        }
        // The cast turns a negative index into a huge one, so a single comparison rejects both
        // ends of the range.
        const auto isSound = [vertexCount](int index) { return static_cast<std::size_t>(index) < vertexCount; };
        if (indices.size() % 3 != 0 || !std::ranges::all_of(indices, isSound))
            throw std::runtime_error("a mesh's triangles do not match its vertices");
        // Exchanging two corners reverses the winding, so 0, 1, 2 becomes 0, 2, 1. It comes after
        // the check that the count divides by three, without which `i + 2` could pass the end.
        for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        return indices;
    }

    // Gives each vertex its bones and weights, and each joint its bind pose. A primitive that
    // lacks either attribute throws, as does one with fewer entries than vertices, through the
    // `at` inside `Numbers::At`.
    [[nodiscard]] std::shared_ptr<const Skin> ReadSkin(const tinygltf::Primitive& primitive,
                                                       const tinygltf::Skin& source, std::size_t vertexCount) const {
        auto skin = std::make_shared<Skin>();
        skin->bindPoses.resize(source.joints.size());
        // The inverse bind matrices are optional; without them the poses stay as `Matrix4` makes
        // them. Those given are mirrored like the nodes, so that the two still cancel out in the
        // bind pose.
        if (source.inverseBindMatrices >= 0) {
            const Numbers matrices = file.Read(source.inverseBindMatrices);
            for (std::size_t bone = 0; bone < source.joints.size(); ++bone)
                skin->bindPoses[bone] = MirroredMatrix([&](std::size_t i) { return matrices.At(bone, i); });
        }
        const Numbers joints = file.Read(primitive.attributes.at("JOINTS_0"));
        const Numbers weights = file.Read(primitive.attributes.at("WEIGHTS_0"));
        for (std::size_t i = 0; i < vertexCount; ++i) {
            Skin::Influence& influence = skin->influences.emplace_back();
            for (std::size_t k = 0; k < influence.bones.size(); ++k) {
                influence.bones[k] = static_cast<std::uint16_t>(Math::ToInt(joints.At(i, k)));
                influence.weights[k] = weights.At(i, k);
                // Checked even where the weight is zero, so every stored number is a valid index
                // into the bind poses and the part's bones.
                if (influence.bones[k] >= source.joints.size()) throw std::runtime_error("a vertex follows no bone");
            }
        }
        return skin;
    }

    // Not const, because it marks the nodes that it moves as animated. Needs the finished tree for
    // their indices and paths.
    [[nodiscard]] std::shared_ptr<const AnimationClip> ReadClip(const tinygltf::Animation& source) {
        static const std::map<std::string, Channel::Property> PROPERTIES{{"translation", Channel::Property::Position},
                                                                         {"rotation", Channel::Property::Rotation},
                                                                         {"scale", Channel::Property::Scale}};
        auto clip = std::make_shared<AnimationClip>();
        clip->name = source.name;
        if (source.extras.Has("loop") && source.extras.Get("loop").Get<bool>())
            clip->wrapMode = AnimationClip::WrapMode::Loop;
        for (const tinygltf::AnimationChannel& channel : source.channels) {
            const auto property = PROPERTIES.find(channel.target_path);
            // Targets other than these three, such as morph weights, are passed over before the
            // node is looked up, so they cannot fail the import.
            if (property == PROPERTIES.end()) continue;
            const int node = IndexOf(channel.target_node);
            model.nodes[node].animated = true;
            clip->channels.push_back(ReadChannel(source.samplers.at(channel.sampler), PathOf(node), property->second));
            // A clip lasts until the latest final key among its channels. `back` has a key to
            // return, since `GltfFile::Read` throws for an accessor without elements.
            clip->length = std::max(clip->length, clip->channels.back().times.back());
        }
        return clip;
    }

    // Pairs each key's time with its value, mirrored as `Place` mirrors a resting node, so that
    // the two agree. Fewer outputs than keys throws.
    [[nodiscard]] Channel ReadChannel(const tinygltf::AnimationSampler& sampler, std::string path,
                                      Channel::Property property) const {
        Channel channel{.path = std::move(path), .property = property, .times = file.Read(sampler.input).values};
        // A spline stores a tangent on either side of each value; ours finds its own.
        const bool spline = sampler.interpolation == "CUBICSPLINE";
        if (spline) channel.interpolation = Channel::Interpolation::Smooth;
        if (sampler.interpolation == "STEP") channel.interpolation = Channel::Interpolation::Step;
        const Numbers n = file.Read(sampler.output);
        for (std::size_t key = 0; key < channel.times.size(); ++key) {
            // Each spline key takes three outputs: tangent, value, tangent. Key 2 owns 6 to 8, and
            // its value is number 7.
            const std::size_t i = spline ? key * 3 + 1 : key;
            channel.values.push_back(Mirrored({n.At(i, 0), n.At(i, 1), n.At(i, 2), n.At(i, 3)}, property));
        }
        return channel;
    }

    // Must stay declared above `nodeIndex`: members are initialised in this order, and that one
    // takes its size from the parsed file.
    GltfFile file;
    std::vector<int> nodeIndex;  ///< in the model, by index in the file; -1 outside its scene
    std::vector<std::shared_ptr<const Texture>> textures;
    std::vector<std::shared_ptr<const Material>> materials;
    std::map<const tinygltf::Primitive*, std::shared_ptr<const Mesh>> meshes;
    Model model;
};

}  // namespace

Model Model::FromGlb(const std::string& fileContents) {
    return Importer(fileContents).Import();
}

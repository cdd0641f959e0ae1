/*
 * Turns a model into live objects, one for each node, and gives them their renderers. Building
 * takes two passes over the nodes, because a skinned part names its bones by node index and may
 * name nodes that come later. `built` is filled in node order, so an index into `nodes` also fits
 * `built`.
 */
#include "engine/render/resources/Model.h"

#include "engine/animation/Animation.h"
#include "engine/assets/Assets.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"

namespace {

void AddRenderer(GameObject& object, const Model::Part& part, const std::vector<Transform*>& built) {
    if (!part.skin) {
        object.AddComponent<MeshRenderer>(part.mesh, part.material);
        return;
    }
    std::vector<Handle<Transform>> bones;
    for (const int node : part.bones) bones.emplace_back(built[node]);
    object.AddComponent<SkinnedMeshRenderer>(part.mesh, part.skin, std::move(bones))->material = part.material;
}

}  // namespace

std::shared_ptr<Model> Model::Load(const AssetFile& file) {
    // Reading stays outside the `try`, so a failure to read is not reported as an unusable model.
    const std::string contents = file.ReadBytes();
    try {
        return std::make_shared<Model>(FromGlb(contents));
    } catch (const std::exception& problem) {
        file.Fail(std::string("is not a usable model: ") + problem.what());
    }
}

void Model::BuildInto(GameObject& root) const {
    std::vector<Transform*> built;
    for (const Node& node : nodes) {
        GameObject& object = *GameObject::Create(node.name, node.parent < 0 ? &root.transform() : built[node.parent]);
        // The parent's flag is already settled here, so one animated node keeps everything beneath
        // it from being static as well.
        object.isStatic = (node.parent < 0 ? root : built[node.parent]->gameObject()).isStatic && !node.animated;
        object.transform().SetLocalPosition(node.position);
        object.transform().SetLocalRotation(node.rotation);
        object.transform().SetLocalScale(node.scale);
        built.push_back(&object.transform());
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (const Part& part : nodes[i].parts) AddRenderer(built[i]->gameObject(), part, built);
    }
    if (clips.empty()) return;
    const Handle<Animation> animation = root.AddComponent<Animation>();
    for (const auto& clip : clips) animation->AddClip(clip);
}

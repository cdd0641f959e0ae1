/*
 * Checks the order in which a draw list puts the things in view. The fixture places square cards
 * at given distances ahead of a camera and remembers the distance under the address of each card's
 * material. Gathering then returns those addresses in drawing order, so a test can look up how far
 * away each drawn card was.
 */
#include "engine/render/passes/DrawList.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/passes/StaticBatches.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "support/TestEngine.h"

namespace {

struct DrawOrder : testing::Test {
    /// A unit square `metres` ahead of the camera, seen through or not.
    const Material* AddCard(float metres, Material::Shader shader, Material::Blend blend = Material::Blend::Opaque) {
        const auto card =
            TestEngine::Build(R"({"components": {"MeshRenderer": {"shape": "Quad"}}})")->GetComponent<MeshRenderer>();
        card->transform().SetPosition({0, 0, metres});
        card->OwnMaterial().shader = shader;
        card->OwnMaterial().blend = blend;
        // The address is taken after OwnMaterial has been called, so it is that of the card's own
        // material, the one that gets drawn.
        distanceOf[card->material.get()] = metres;
        return card->material.get();
    }

    /// The materials in the order in which they are drawn.
    std::vector<const Material*> Gathered() {
        const Matrix4 worldToClip = camera->WorldToClip();
        const View view{.camera = *camera,
                        .eye = camera->transform().position(),
                        .worldToClip = worldToClip,
                        .frustum = Frustum::Of(worldToClip),
                        .viewport = {0, 0, 320, 180},
                        .lighting = Lighting::Of(RenderSettings::Current(), nullptr)};
        // Batches and list are new for each call, so nothing sorted earlier can influence the
        // order.
        StaticBatches statics;
        statics.Refresh();
        DrawList list;
        list.Gather(view, statics, 1.5f);
        std::vector<const Material*> order;
        for (const DrawList::Item* item : list.items()) {
            // Items that are not surfaces have no material to compare and are left out.
            if (const auto* surface = std::get_if<Surface>(&item->what)) order.push_back(surface->material);
        }
        return order;
    }

    TestEngine engine;
    Handle<Camera> camera =
        TestEngine::Build(R"({"components": {"Camera": {"isMain": true}}})")->GetComponent<Camera>();
    std::map<const Material*, float> distanceOf;
};

}  // namespace

TEST_F(DrawOrder, OpaqueThingsGoFrontToBackByBandsAndShareAShaderWithinOne) {
    using enum Material::Shader;
    for (const float metres : {9.0f, 10.0f, 11.0f, 12.0f, 13.0f, 14.0f}) AddCard(metres, metres < 11.5f ? Lit : Unlit);
    // These two lie between the lit cards at 9, 10 and 11 m. Sorting by distance alone would
    // change the shader five times.
    for (const float metres : {9.5f, 10.5f}) AddCard(metres, Unlit);
    const Material* far = AddCard(20.0f, Lit);
    const Material* farther = AddCard(40.0f, Unlit);
    const Material* seenThroughNear = AddCard(5.0f, Unlit, Material::Blend::Transparent);
    const Material* seenThroughFar = AddCard(30.0f, Unlit, Material::Blend::Transparent);

    const std::vector<const Material*> order = Gathered();
    // Six and two cards in the near band, two opaque ones beyond it and two seen through.
    ASSERT_EQ(order.size(), 12u);
    // Between 8 and 16 metres: two runs of one shader each, each from front to back.
    int changesOfShader = 0;
    for (std::size_t i = 1; i < 8; ++i) {
        if (order[i]->shader != order[i - 1]->shader) {
            ++changesOfShader;
        } else {
            // Distances are compared within a run of one shader, because the second run starts
            // nearer again than the first ended.
            EXPECT_LT(distanceOf[order[i - 1]], distanceOf[order[i]]) << i;
        }
    }
    EXPECT_EQ(changesOfShader, 1);
    EXPECT_EQ(order[8], far);
    EXPECT_EQ(order[9], farther);
    EXPECT_EQ(order[10], seenThroughFar) << "what is seen through still goes from back to front";
    // At 5 m it is the nearest card, yet it comes last: what is seen through follows the opaque
    // things.
    EXPECT_EQ(order[11], seenThroughNear);
}

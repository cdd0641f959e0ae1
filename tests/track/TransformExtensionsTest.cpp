/*
 * Tests the search through a tree of objects by name, the clearing of its children, and the
 * placing of an object seen by one camera over a spot seen by another.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "support/Near.h"
#include "support/TestEngine.h"
#include "track/util/TransformExtensions.h"

TEST(TransformExtensions, FindsActiveObjectsByAnyPartOfTheirName) {
    TestEngine engine;
    const auto kart = TestEngine::Build(R"({"name": "Kart", "children": [
        {"name": "Spare Wheel", "active": false, "children": [{"name": "wheel nut"}]},
        {"name": "Axle", "children": [{"name": "wheelFL"}]}, {"name": "WHEELRR"}]})");
    // The search ignores case and goes down each branch before the next, so wheelFL under Axle
    // comes before WHEELRR. "wheel nut" is passed over because its parent is inactive.
    EXPECT_EQ(TransformExtensions::FindFirstChild(kart->transform(), "Wheel")->gameObject().name, "wheelFL");
    EXPECT_EQ(TransformExtensions::FindAllChildren(kart->transform(), "").size(), 4u);
    TransformExtensions::DestroyAllChildrenImmediate(kart->transform());
    EXPECT_TRUE(kart->transform().children().empty());
}

TEST(TransformExtensions, AnOverlayCoversTheSameSpotOfTheScreen) {
    TestEngine engine;
    const auto world =
        TestEngine::Build(R"({"rotation": [0, 90, 0], "components": {"Camera": {}}})")->GetComponent<Camera>();
    const auto flat =
        TestEngine::Build(R"({"components": {"Camera": {"orthographic": true}}})")->GetComponent<Camera>();
    // The tag hangs under the turned camera, so its local and world positions differ, and the
    // overlay has to come out right in world space.
    Transform& tag = GameObject::Create("Tag", &world->transform())->transform();
    TransformExtensions::OverlayPosition(tag, {20, 3, -4}, world.get(), flat.get());
    EXPECT_TRUE(Near(flat->WorldToViewportPoint(tag.position()), world->WorldToViewportPoint({20, 3, -4})));
}

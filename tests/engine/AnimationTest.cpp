/*
 * Checks clip playback against small clips whose poses can be worked out by hand: cross-fades,
 * queued clips, layers, additive poses, events and long loops. The fixture builds an object with
 * one child, Arm, and the tests advance the engine before reading Arm's pose. The object counts as
 * unseen, so the pose is written either by an explicit Sample or by setting alwaysAnimate.
 */
#include "engine/animation/Animation.h"

#include <gmock/gmock.h>

#include "support/Near.h"
#include "support/TestEngine.h"

namespace {

struct Clips : testing::Test {
    Clips() { engine.framesPerSecond = 100; }

    Vector3 PositionAfter(float seconds) {
        engine.RunSeconds(seconds);
        animation->Sample();
        return arm->localPosition();
    }

    TestEngine engine;
    Handle<GameObject> root = TestEngine::Build(R"({"children": [{"name": "Arm", "position": [0, 0, 7]}],
        "components": {"Animation": {"clips": [
            {"name": "slide", "events": {"half": 0.5, "end": 1},
             "channels": [{"path": "Arm", "property": "Position", "keys": [[0, 0, 0, 0], [1, 10, 0, 0]]}]},
            {"name": "idle", "wrapMode": "Loop", "events": {"breath": 0.25},
             "channels": [{"path": "Arm", "property": "Position", "keys": [[0, 0, 4, 0], [0.5, 0, 4, 0]]}]},
            {"name": "walk", "wrapMode": "Loop", "events": {"step": 0.5},
             "channels": [{"path": "Arm", "property": "Position", "keys": [[0, 0, 0, 0], [1, 10, 0, 0]]}]},
            {"name": "lean",
             "channels": [{"path": "Arm", "property": "Position", "keys": [[0, 5, 5, 5], [1, 5, 5, 7]]},
                          {"path": "Arm", "property": "Rotation", "keys": [[0, 0, 350, 0], [1, 0, 30, 0]]}]}]}}})");
    Handle<Animation> animation = root->GetComponent<Animation>();
    Handle<Transform> arm = root->transform().Find("Arm");
};

}  // namespace

TEST_F(Clips, ACrossFadeBlendsThenStopsTheOldClipAndAQueuedOneWaitsForTheEnd) {
    EXPECT_FALSE(animation->Play("Idle")) << "names are matched with their case";
    animation->Play("idle");
    animation->CrossFade("slide", 0.4f);
    animation->CrossFadeQueued("idle", 0.2f);
    // Halfway through the fade each clip weighs half: slide is at x 2 and idle at y 4, giving (1,
    // 2, 0).
    EXPECT_TRUE(Near(PositionAfter(0.2f), {1, 2, 0}, 0.05f));
    EXPECT_TRUE(Near(PositionAfter(0.5f), {7, 0, 0}, 0.05f));
    EXPECT_FALSE(animation->Find("idle")->enabled);
    // At 0.9 s the queued fade, begun 0.2 s before the end of slide, is half done: 9 / 2 = 4.5 and
    // 4 / 2 = 2. The wide tolerance covers a fade that starts a frame off, about 0.45 in x.
    EXPECT_TRUE(Near(PositionAfter(0.2f), {4.5f, 2, 0}, 0.6f));
    EXPECT_TRUE(Near(PositionAfter(0.2f), {0, 4, 0}));
    EXPECT_EQ(animation->Find("slide")->time, 0.0f);
}

TEST_F(Clips, AHigherLayerCoversALowerUntilItEndsAndAScrubbedPoseAddsToBoth) {
    animation->Play("idle");
    animation->Find("slide")->layer = 1;
    animation->Play("slide");
    AnimationState& lean = *animation->Find("lean");
    lean.enabled = true;
    lean.blendMode = AnimationState::BlendMode::Additive;
    lean.layer = 2;
    lean.weight = 1;
    lean.speed = 0;
    // With speed 0 the clip stays at its end. An additive clip adds its difference from its first
    // key: z 7 - 5 = 2, and 350 to 30 degrees is a turn of 40.
    lean.SetNormalizedTime(1);

    EXPECT_TRUE(Near(PositionAfter(0.5f), {5, 0, 2}, 0.05f));
    EXPECT_TRUE(Near(PositionAfter(1.0f), {0, 4, 2}));
    EXPECT_NEAR(arm->localEulerAngles().y, 40.0f, 0.01f);
    lean.enabled = false;
    EXPECT_TRUE(Near(PositionAfter(0.1f), {0, 4, 0}));
    // No enabled clip turns Arm now, so it goes back to its rest rotation.
    EXPECT_EQ(arm->localRotation(), Quaternion());
}

TEST_F(Clips, EventsAreRaisedOnceALapAndOnlyAnAlwaysAnimatedObjectMovesUnseen) {
    std::vector<std::string> raised;
    animation->onEvent.Subscribe([&](const std::string& name) { raised.push_back(name); });
    animation->Play("idle");
    engine.RunSeconds(1.0f);
    EXPECT_TRUE(Near(arm->localPosition(), {0, 0, 7}));

    animation->alwaysAnimate = true;
    animation->Play("slide");
    engine.framesPerSecond = 13;
    engine.RunSeconds(2.0f);
    // A lap of idle takes 0.5 s, so one second raises breath twice, even unseen. Playing slide
    // stops it.
    EXPECT_THAT(raised, testing::ElementsAre("breath", "breath", "half", "end"));
    EXPECT_TRUE(Near(arm->localPosition(), {10, 0, 0}));

    // At sixteen frames a second, a frame ends exactly on each event.
    raised.clear();
    engine.framesPerSecond = 16;
    animation->Play("slide");
    engine.RunSeconds(2.0f);
    EXPECT_THAT(raised, testing::ElementsAre("half", "end"));
}

TEST_F(Clips, ALoopKeepsItsPaceAndItsEventsAfterHoursOfPlay) {
    std::vector<std::string> raised;
    animation->onEvent.Subscribe([&](const std::string& name) { raised.push_back(name); });
    animation->alwaysAnimate = true;
    animation->Play("walk");
    constexpr float HOURS = 5.0f;
    engine.framesPerSecond = 10;  // the longest frame the clock allows, to get there sooner
    // The extra 0.1 s leaves x near 1, so the half lap ahead reaches 6 without wrapping.
    engine.RunSeconds(HOURS * 3600.0f + 0.1f);
    raised.clear();

    // Half a second is half a lap, at 60 frames a second as before the hours went by: out by a hundredth at most.
    engine.framesPerSecond = 60;
    const float before = arm->localPosition().x;
    engine.RunSeconds(0.5f);
    // At 18000 s a float moves in steps of 1/512 s. A clip time summed up in one would turn each
    // 1/60 s frame into 9/512 s, and thirty frames would overshoot x by 0.27.
    EXPECT_NEAR(arm->localPosition().x, before + 5.0f, 0.1f);
    engine.RunSeconds(0.5f);
    EXPECT_NEAR(arm->localPosition().x, before, 0.1f);
    EXPECT_THAT(raised, testing::ElementsAre("step"));
}

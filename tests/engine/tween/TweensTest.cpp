/*
 * Runs tweens on a card frame by frame and checks where it stands and how often completions are
 * heard. The fixture fixes the frame rate, so a count of frames is an exact stretch of time: at
 * 100 a second, 25 frames are a quarter of a second.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include "engine/scene/Time.h"
#include "support/TestEngine.h"

namespace {

struct TweensTest : testing::Test {
    TweensTest() { engine.framesPerSecond = 100.0; }

    // Declared before the object, so that the engine exists when the object is created and
    // outlives it.
    TestEngine engine;
    Handle<GameObject> object = GameObject::Create("Card");
    Transform& card = object->transform();
    int completions = 0;
};

TEST(Ease, FollowsItsCurveAndEndsExactly) {
    struct Case {
        Ease ease;
        float t, covered;
    };
    for (auto [ease, t, covered] : {Case{Ease::InQuad, 0.5f, 0.25f},
                                    {Ease::OutQuad, 0.5f, 0.75f},
                                    {Ease::InOutQuad, 0.75f, 0.875f},
                                    {Ease::InOutCubic, 0.25f, 0.0625f},
                                    {Ease::InOutSine, 1.0f / 3.0f, 0.25f},
                                    {Ease::InBack, 0.42f, -0.1f},
                                    {Ease::OutBack, 0.58f, 1.1f},
                                    {Ease::OutElastic, 0.3f, 0.875f}}) {
        EXPECT_NEAR(Eased(ease, t), covered, 1e-3f) << static_cast<int>(ease);
        // Times before the start are clamped, and the end is compared exactly, even for curves
        // that overshoot on the way.
        EXPECT_EQ(Eased(ease, -1.0f), 0.0f);
        EXPECT_EQ(Eased(ease, 1.0f), 1.0f);
    }
}

TEST_F(TweensTest, SetsOutAfterItsDelayFromWhereThingsThenStandEvenWhilePaused) {
    Time::SetTimeScale(0.0f);
    Tweens::MoveLocal(card, {100, 0, 0}, 1.0f).SetDelay(0.5f).OnComplete([this] { ++completions; });
    engine.RunFrames(25);
    // A quarter of a second in, the delay still has as long to run. The move then sets out from
    // 50, and after half its second it is at 75; had it noted its start when it was made, it would
    // be at 50.
    card.SetLocalPosition({50, 0, 0});
    engine.RunFrames(75);
    EXPECT_NEAR(card.localPosition().x, 75.0f, 0.1f);
    engine.RunFrames(100);
    EXPECT_EQ(card.localPosition().x, 100.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, OneWhoseEndFallsOnAFrameStandsAtItsEndAndCompletesThen) {
    engine.framesPerSecond = 10.0;
    Tweens::MoveLocal(card, {100, 0, 0}, 0.2f).OnComplete([this] { ++completions; });
    engine.RunFrames(2);
    EXPECT_EQ(card.localPosition().x, 100.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, AYoyoComesBackAndATurnTakesTheShortWay) {
    Tweens::Scale(card, 2.0f, 0.5f).SetLoops(2, Tween::Loop::Yoyo);
    card.SetLocalEulerAngles({0, 350, 0});
    Tweens::RotateLocal(card, {0, 30, 0}, 1.0f);
    engine.RunFrames(50);
    EXPECT_NEAR(card.localScale().x, 2.0f, 0.01f);
    // From 350 to 30 the short way is 40 degrees through zero, so halfway is 370, read as 10. The
    // long way would pass 190.
    EXPECT_NEAR(card.localEulerAngles().y, 10.0f, 0.1f);
    engine.RunFrames(60);
    EXPECT_EQ(card.localScale(), Vector3::ONE);
}

TEST_F(TweensTest, EndsWithoutCompletingWhenKilledOrWhenItsTargetGoes) {
    Tweens::MoveLocal(card, {100, 0, 0}, 1.0f).OnComplete([this] { ++completions; });
    engine.RunFrames(50);
    Tweens::Kill(card);
    engine.RunFrames(60);
    EXPECT_NEAR(card.localPosition().x, 50.0f, 0.1f);

    const Tween second = Tweens::Scale(card, 2.0f, 0.1f).OnComplete([this] { ++completions; });
    object->DestroyImmediate();
    EXPECT_FALSE(second.IsActive());
    engine.RunFrames(20);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweensTest, ACompletionMayStartTheNextTween) {
    Callback hop = [&] {
        if (++completions < 50) Tweens::Scale(card, 2.0f, 0.0f).OnComplete(hop);
    };
    hop();
    engine.RunFrames(10);
    // The direct call counts one and each of the ten frames one more, so a tween started by a
    // completion waits for the next frame even when it lasts no time. Finishing within the same
    // frame would run on to the limit of 50.
    EXPECT_EQ(completions, 11);
}

}  // namespace

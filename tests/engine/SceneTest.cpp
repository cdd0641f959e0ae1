/*
 * Pins down the order and timing of what happens to objects, components, routines, scenes, events
 * and input from frame to frame. Two helper components do most of the work: one writes down its
 * lifecycle steps, the other runs whatever callbacks a test gives it. The fixture holds an engine
 * and one object with an empty name. Tests change something, run frames or seconds, and look at
 * what has happened, so it matters on which side of a frame a check stands.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/input/Lifecycle.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/scene/loading/Scenes.h"
#include "support/Near.h"
#include "support/TestEngine.h"

using testing::ElementsAre;

namespace {

// Shared by the diarists of all tests, so a test clears it before the part it wants to look at.
std::vector<std::string> steps;

struct Diarist : Component {
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    // The fixture's object has an empty name and notes bare steps; one called "old " notes "old
    // start".
    void Note(const char* step) const { steps.push_back(gameObject().name + step); }
};

// A type of its own, so that the order table can name it apart from its base.
struct EarlyDiarist : Diarist {};

struct Scripted : Component {
    Callback onFixed, onUpdate, onLate;

    void FixedUpdate() override { Invoke(onFixed); }
    void Update() override { Invoke(onUpdate); }
    void LateUpdate() override { Invoke(onLate); }
};

// The count comes before the wait, so the first one happens as soon as the routine is started. The
// counter is held by reference and must outlive the routine.
Routine Count(int& counter, int times) {
    for (int i = 0; i < times; ++i) {
        ++counter;
        co_await WaitForSeconds{1.0f};
    }
}

// After its two counts it looks at the flag once a frame. The jump to 100 shows that the loop was
// left, which one more count would not.
Routine CountTwiceThenWait(int& counter, const bool& go) {
    for (int i = 0; i < 2; ++i) {
        ++counter;
        co_await WaitForSeconds{1.0f};
    }
    while (!go) co_await NextFrame{};
    counter = 100;
}

Routine AfterRealSecond(int& counter) {
    co_await WaitForSecondsRealtime{1.0f};
    ++counter;
}

Routine AfterFrame(int& counter) {
    co_await NextFrame{};
    ++counter;
}

struct Scene : testing::Test {
    TestEngine engine;
    // Declared after the engine, because members are built in this order and the object needs a
    // running engine.
    Handle<GameObject> object = GameObject::Create("");
};

}  // namespace

TEST_F(Scene, AComponentLivesThroughItsStepsInOrder) {
    steps.clear();
    const auto diarist = object->AddComponent<Diarist>();
    // Creating and enabling happen inside AddComponent, while Start waits for the next frame.
    EXPECT_THAT(steps, ElementsAre("create", "enable"));
    engine.RunFrames(1);
    object->SetActive(false);
    engine.RunFrames(1);
    object->SetActive(true);
    object->Destroy();
    // Asking twice must not add a second "disable" or "destroy" to the steps below.
    object->Destroy();
    // Destruction is put off to the coming frame, in which the component still gets its last
    // update.
    EXPECT_TRUE(diarist);
    engine.RunFrames(1);
    EXPECT_THAT(
        steps, ElementsAre("create", "enable", "start", "update", "disable", "enable", "update", "disable", "destroy"));
    EXPECT_FALSE(diarist);
    EXPECT_FALSE(object);
}

TEST_F(Scene, AComponentSwitchedOffAndOnBeforeItsFirstFrameStartsOnce) {
    steps.clear();
    object->AddComponent<Diarist>();
    object->SetActive(false);
    object->SetActive(true);
    engine.RunFrames(1);
    EXPECT_THAT(steps, ElementsAre("create", "enable", "disable", "enable", "start", "update"));
}

TEST_F(Scene, AChildSwitchedOffStaysOffWhenItsParentComesBack) {
    const auto child = GameObject::Create("child", &object->transform());
    child->AddComponent<Diarist>();
    // The child has its own switch beside its parent's, so turning the parent off and on must
    // leave it off.
    child->SetActive(false);
    object->SetActive(false);
    object->SetActive(true);
    steps.clear();
    engine.RunFrames(1);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_THAT(steps, ElementsAre());
}

TEST_F(Scene, DestructionWaitsInGameTimeYetOneForNowIsNotHeldUpByAPause) {
    const auto later = GameObject::Create("Later");
    later->DestroyAfter(1.0f);
    Time::SetTimeScale(0.0f);
    object->Destroy();
    // A single frame with the time scale at zero is enough for a destruction without delay,
    // whereas the delay of the other object stands still.
    engine.RunFrames(1);
    EXPECT_FALSE(object);
    engine.RunSeconds(3.0f);
    EXPECT_TRUE(later);
    Time::SetTimeScale(1.0f);
    engine.RunSeconds(1.1f);
    EXPECT_FALSE(later);
}

TEST_F(Scene, AStallCostsTimeRatherThanABurstOfPhysicsSteps) {
    int fixedSteps = 0;
    object->AddComponent<Scripted>()->onFixed = [&] { ++fixedSteps; };
    // One frame lasts a whole second, which would hold 50 physics steps of 0.02 s. Five are run,
    // game time advances by 5 × 0.02 = 0.1 s, and the unscaled clock keeps the full second.
    engine.framesPerSecond = 1.0;
    engine.RunFrames(1);
    EXPECT_EQ(fixedSteps, 5);
    EXPECT_NEAR(Time::time(), 0.1, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-6);
}

TEST_F(Scene, TheOrderTableComesBeforeAge) {
    ComponentRegistry::SetOrder({"EarlyDiarist"}, {});
    GameObject::Create("old ")->AddComponent<Diarist>();
    GameObject::Create("early ")->AddComponent<EarlyDiarist>();
    steps.clear();
    engine.RunFrames(1);
    // The younger object goes first because its type is in the table. Both starts come before
    // either update, so the order holds within each stage and not per object.
    EXPECT_THAT(steps, ElementsAre("early start", "old start", "early update", "old update"));
}

TEST_F(Scene, AStepMayDestroyItsOwnObjectAndAFailingOneCostsOnlyItself) {
    const LogCapture log;
    const auto suicide = object->AddComponent<Scripted>();
    // The component is destroyed from inside its own update, which empties the handle that the
    // next callback uses.
    suicide->onUpdate = [&] { object->DestroyImmediate(); };
    GameObject::Create("Careless")->AddComponent<Scripted>()->onUpdate = [&] { object->SetActive(true); };
    int updates = 0;
    GameObject::Create("Bystander")->AddComponent<Scripted>()->onUpdate = [&] { ++updates; };
    engine.RunFrames(2);
    // The bystander updates in both frames, though an earlier component fails in the same pass.
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(log.Contains("Scripted on \"Careless\" failed: used an empty Handle<GameObject>"));
}

TEST_F(Scene, RoutinesWaitInGameTimeAndEndWithDeactivation) {
    const auto owner = object->AddComponent<Scripted>();
    int counter = 0;
    bool go = false;
    owner->StartRoutine(CountTwiceThenWait(counter, go));
    // The first count is made by StartRoutine itself, before a frame has run.
    EXPECT_EQ(counter, 1);
    Time::SetTimeScale(0.0f);
    engine.RunSeconds(3.0f);
    EXPECT_EQ(counter, 1);
    Time::SetTimeScale(1.0f);
    // The waits end after one and two seconds of game time, so three leave the routine at its
    // loop, watching the flag.
    engine.RunSeconds(3.0f);
    EXPECT_EQ(counter, 2);
    go = true;
    engine.RunFrames(1);
    EXPECT_EQ(counter, 100);

    const RoutineHandle routine = owner->StartRoutine(Count(counter, 5));
    object->SetActive(false);
    object->SetActive(true);
    engine.RunSeconds(3.0f);
    // From 100 the start makes 101, and deactivation ends the routine there. Activating the object
    // again does not bring it back.
    EXPECT_EQ(counter, 101);
    EXPECT_FALSE(routine.IsRunning());

    object->SetActive(false);
    // On an inactive object the routine does not even reach its first count, so the counter stays
    // at 101.
    EXPECT_FALSE(owner->StartRoutine(Count(counter, 5)).IsRunning());
    object->SetActive(true);
    engine.RunSeconds(2.0f);
    EXPECT_EQ(counter, 101);
}

TEST_F(Scene, ARoutineStartedInAStepWaitsForTheNextFrameAndRealTimeRunsThroughAPause) {
    const auto owner = object->AddComponent<Scripted>();
    int counter = 0;
    owner->onUpdate = [&] {
        owner->StartRoutine(AfterFrame(counter));
        // The callback clears itself, so the second frame starts no further routine and a count of
        // 1 has one cause.
        owner->onUpdate = {};
    };
    engine.RunFrames(1);
    EXPECT_EQ(counter, 0);
    engine.RunFrames(1);
    EXPECT_EQ(counter, 1);

    Time::SetTimeScale(0.0f);
    owner->StartRoutine(AfterRealSecond(counter));
    // The time scale is zero, yet the real second passes within these 1.5 and lifts the counter to
    // 2.
    engine.RunSeconds(1.5f);
    EXPECT_EQ(counter, 2);
}

TEST_F(Scene, WhatMovesInPhysicsStepsIsShownMovingEvenly) {
    Transform& transform = object->transform();
    transform.SetInterpolated(true);
    const auto mover = object->AddComponent<Scripted>();
    std::vector<float> shown;
    // Inside a physics step deltaTime() is the 0.02 s of the step, so each call adds 1.2 m. The
    // position read here has to be that of the last step; adding to the smoothed one would lose
    // distance.
    mover->onFixed = [&] { transform.SetPosition(transform.position() + Vector3::RIGHT * 60.0f * Time::deltaTime()); };
    mover->onLate = [&] { shown.push_back(transform.position().x); };
    engine.RunFrames(31);
    // 60 m/s is a metre a frame on the screen; 31 frames hold 25 physics steps of 0.02 s, each of them 1.2 m.
    for (std::size_t i = 2; i < shown.size(); ++i) EXPECT_NEAR(shown[i] - shown[i - 1], 1.0f, 0.001f) << i;
    // Read after the frames, the position is that of the physics, 30 m, and not a smoothed one.
    EXPECT_NEAR(transform.position().x, 25 * 1.2f, 0.001f);
}

TEST_F(Scene, ReparentingKeepsTheWorldPose) {
    Transform& parent = GameObject::Create("Parent")->transform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = object->transform();
    child.SetPosition({14, 0, 0});
    child.SetParent(&parent);
    // The child lies 4 m along x, which is forward for a parent with a yaw of 90 degrees; its
    // scale of 2 halves that to 2.
    EXPECT_TRUE(Near(child.localPosition(), {0, 0, 2}));
    parent.SetEulerAngles({});
    // With the parent's turn taken back, the local 2 becomes 2 × 2 = 4 m along z. The child had
    // faced z, a quarter turn left of its parent, and so now faces −x.
    EXPECT_TRUE(Near(child.position(), {10, 0, 4}));
    EXPECT_TRUE(Near(child.forward(), -Vector3::RIGHT));

    parent.gameObject().SetActive(false);
    EXPECT_FALSE(object->activeInHierarchy());
    child.SetParent(nullptr);
    EXPECT_TRUE(object->activeInHierarchy()) << "an object takes on the activity of where it is moved to";
}

TEST_F(Scene, APathLooksPastASiblingOfTheSameName) {
    GameObject::Create("Row", &object->transform());
    const auto second = GameObject::Create("Row", &object->transform());
    const auto label = GameObject::Create("Label", &second->transform());
    // The first Row has no Label, so the search has to go back and try the second one.
    EXPECT_EQ(object->transform().Find("Row/Label"), &label->transform());
    EXPECT_FALSE(object->transform().Find("Row/Icon"));
}

TEST_F(Scene, LoadingReplacesAllButWhatIsKept) {
    const auto kept = GameObject::Create("Kept");
    kept->KeepAcrossScenes();
    // Starts as true, so the test also fails if the event is not raised.
    bool oldOnArrival = true;
    Scenes::OnLoaded.Subscribe([&](const std::string&) {
        const auto isOld = [](const auto& anObject) { return anObject->name.empty(); };
        oldOnArrival = std::ranges::any_of(World::Current().objects(), isOld);
    });
    RenderSettings::Current().fog = true;
    Scenes::LoadAsync("Empty");
    // The load only takes place in the next frame, so the caller's objects are still there.
    EXPECT_TRUE(object);
    engine.RunFrames(1);
    EXPECT_FALSE(object);
    EXPECT_FALSE(RenderSettings::Current().fog) << "the last scene's fog stays with it";
    EXPECT_TRUE(kept);
    EXPECT_TRUE(GameObject::Find("Lonely"));
    EXPECT_FALSE(oldOnArrival) << "the old scene was let go of before the new one was built";
}

TEST_F(Scene, OneThatCannotBeLoadedEndsTheProgramWithAFailure) {
    Scenes::LoadAsync("Nowhere");
    engine.RunFrames(1);
    // The failure is reported through these two flags, so the frame returns normally and the test
    // can go on.
    EXPECT_TRUE(Lifecycle::quitRequested && Lifecycle::failed);
}

TEST_F(Scene, AnEventMayBeChangedWhileItIsRaised) {
    Event<> event;
    std::string calls;
    // While the event is raised, the first listener removes one that has not had its turn and adds
    // another. Neither may run in this round.
    event.Subscribe([&] {
        calls += "a";
        event.Unsubscribe(&calls);
        event.Subscribe([&] { calls += "late"; });
    });
    event.Subscribe(&calls, [&] { calls += "removed"; });
    // This listener belongs to the object and goes with it before the event is raised.
    event.Subscribe(object.get(), [&] { calls += "orphan"; });
    object->DestroyImmediate();
    event.Raise();
    EXPECT_EQ(calls, "a");
}

TEST_F(Scene, APressShorterThanAFrameIsStillDownForOne) {
    // Both calls arrive before a frame has run. The touch must still show Began in the first frame
    // and Ended in the second, and be gone in the third.
    Input::Feed::TouchDown(0, {5, 5});
    Input::Feed::TouchUp(0, {5, 5});
    engine.RunFrames(1);
    EXPECT_EQ(Input::touches()[0].phase, Touch::Phase::Began);
    Input::Feed::SetKey(Key::Space, true);
    Input::Feed::SetKey(Key::Space, false);
    engine.RunFrames(1);
    EXPECT_EQ(Input::touches()[0].phase, Touch::Phase::Ended);
    EXPECT_TRUE(Input::IsHeld(Key::Space));
    engine.RunFrames(1);
    EXPECT_TRUE(Input::touches().empty());
    EXPECT_FALSE(Input::IsHeld(Key::Space));

    // Even when the window then loses the keyboard and the screen.
    Input::Feed::SetKey(Key::Space, true);
    Input::Feed::TouchDown(1, {5, 5});
    Input::Feed::ReleaseAll();
    engine.RunFrames(1);
    EXPECT_TRUE(Input::IsHeld(Key::Space));
    EXPECT_EQ(Input::touches()[0].phase, Touch::Phase::Began);
    engine.RunFrames(1);
    EXPECT_FALSE(Input::IsHeld(Key::Space));
    // A touch taken away by ReleaseAll ends as Canceled, so it can be told from a finger that was
    // lifted.
    EXPECT_EQ(Input::touches()[0].phase, Touch::Phase::Canceled);
}

TEST_F(Scene, WithoutASensorTheSteeringKeysLeanATiltInSlowlyAndOutQuickly) {
    engine.framesPerSecond = 10.0;
    struct Case {
        Key key;
        bool down;
        float lean;  ///< g, after a tenth of a second
    };
    // The cases run in order and build on one another. Held keys add 0.25 g per tenth of a second
    // up to 0.5 g, and a release drops the lean to zero within one frame, even from the full 0.5.
    for (auto [key, down, lean] : {Case{Key::D, true, 0.25f},
                                   {Key::D, true, 0.5f},
                                   {Key::D, true, 0.5f},
                                   {Key::D, false, 0.0f},
                                   {Key::A, true, -0.25f},
                                   {Key::A, false, 0.0f}}) {
        Input::Feed::SetKey(key, down);
        engine.RunFrames(1);
        EXPECT_NEAR(Input::acceleration().x, lean, 1e-5f) << static_cast<int>(key) << down;
    }
}

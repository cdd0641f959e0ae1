/*
 * Runs screen transitions on a small engine without a game, stepping time by hand, and checks when
 * their events come and which state they leave behind. The fixture builds a screen with a short
 * and a long animation and notes the state found by each event, so one list shows the number of
 * events, their order and their timing. A last test covers a button slot that two screens share
 * while one replaces the other.
 */
#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "support/TestEngine.h"
#include "ui/ButtonSlot.h"
#include "ui/UItransition.h"

namespace {

using State = UItransition::TransitionState;
using testing::ElementsAre;

class Transition : public testing::Test {
protected:
    Transition() {
        // Switched on before Init, which is where the transition looks for its animations.
        screen->transition.enabled = true;
        screen->Init();
        screen->OnOpened.Subscribe([this] { raised.push_back(screen->transition.state); });
        screen->OnClosed.Subscribe([this] { raised.push_back(screen->transition.state); });
    }

    // Members are made in the order of declaration: the engine has to exist before the object is
    // built, and the object before the screen is added to it.
    TestEngine engine;
    // The root takes 0.2 seconds and its child 0.5, so a run of 0.3 seconds stops where one has
    // finished and the other has not.
    Handle<GameObject> object = TestEngine::Build(R"({
        "components": { "WidgetAnimation": { "group": 1, "scale": [0.5, 1], "duration": 0.2 } },
        "children": [{ "components": { "WidgetAnimation": { "group": 1, "angle": [0, 90], "duration": 0.5 } } }]
    })");
    Handle<UItransition> screen = object->AddComponent<UItransition>();
    std::vector<State> raised;  ///< the state that each event found
};

// The second Open comes halfway and must not add an event. The list holds opening and closing, not
// open and closed, which shows that listeners run before the state settles.
TEST_F(Transition, EventsComeOnceAfterTheSlowestAnimationAndBeforeTheStateSettles) {
    screen->Open();
    engine.RunSeconds(0.3f);
    screen->Open();
    EXPECT_TRUE(raised.empty());
    engine.RunSeconds(1.0f);
    EXPECT_EQ(screen->transition.state, State::open);

    screen->Close(true);
    engine.RunSeconds(1.0f);
    EXPECT_THAT(raised, ElementsAre(State::opening, State::closing));
    EXPECT_EQ(screen->transition.state, State::closed);
    EXPECT_FALSE(screen->IsShown());
}

// The close is cut off at 0.3 of its 0.5 seconds, so it never raises its event. Opening again does
// raise one, hence opening twice.
TEST_F(Transition, OpeningDuringACloseKeepsTheScreen) {
    screen->Open();
    engine.RunSeconds(1.0f);
    screen->Close(true);
    engine.RunSeconds(0.3f);
    screen->Open();
    engine.RunSeconds(1.0f);
    EXPECT_TRUE(screen->IsShown());
    EXPECT_EQ(screen->transition.state, State::open);
    EXPECT_THAT(raised, ElementsAre(State::opening, State::opening));
}

TEST_F(Transition, AnInstantCloseRewindsAndRaisesNothing) {
    screen->Open();
    engine.RunSeconds(0.3f);
    screen->Close(false);
    engine.RunSeconds(1.0f);
    EXPECT_FALSE(screen->IsShown());
    // The root had already reached full width after 0.2 seconds, so 0.5 shows a real rewind to the
    // start.
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 0.5f);
    EXPECT_TRUE(raised.empty());
}

// The only animation is in group 2, while those of the fixture are in group 1. The transition
// finds nothing to play, and Init must warn exactly once.
TEST(TransitionContent, AnEnabledTransitionWithoutAnAnimationIsReported) {
    TestEngine engine;
    const auto screen = TestEngine::Build(R"({
        "components": { "WidgetAnimation": { "group": 2, "scale": [0.5, 1] } }
    })")
                            ->AddComponent<UItransition>();
    screen->transition.enabled = true;
    const int warnings = Log::WarningCount();
    screen->Init();
    EXPECT_EQ(Log::WarningCount(), warnings + 1);
}

TEST(ButtonSlot, AScreenRemovesOnlyItsOwnAction) {
    TestEngine engine;
    const auto leaving = GameObject::Create("leaving"), arriving = GameObject::Create("arriving");
    std::string pressed;
    ButtonSlot slot;
    slot.Bind(*leaving, [&] { pressed += "leaving"; });
    slot.Bind(*arriving, [&] { pressed += "arriving"; });
    // The arriving screen has bound its action by now, so the late Unbind of the leaving one must
    // not clear it. After the arriving screen unbinds too, Invoke does nothing, which is why the
    // word appears once.
    slot.Unbind(*leaving);
    slot.Invoke();
    slot.Unbind(*arriving);
    slot.Invoke();
    EXPECT_EQ(pressed, "arriving");
}

}  // namespace

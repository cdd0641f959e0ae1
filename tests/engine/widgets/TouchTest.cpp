/*
 * Feeds touches and keys into a running test engine and checks which touch areas answer, in what
 * order, and what is visible on which screen. The fixture builds one tree of objects, subscribes
 * to its areas and gathers what they report, such as "Left down", in one list. Frame runs a frame
 * and hands that list over, so an expectation sees just what was heard since the last hand-over.
 * Swipe presses in one frame and releases in the next, and returns the reports of both.
 */
#include <gmock/gmock.h>

#include "engine/input/Screen.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/layout/Anchor.h"
#include "engine/widgets/touch/TouchArea.h"
#include "support/CanvasPixel.h"
#include "support/TestEngine.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TouchTest : testing::Test {
    TouchTest() {
        // True takes in inactive objects as well. Popup starts switched off, and Ok and Backdrop
        // inside it must be heard once it opens.
        for (const auto& area : root->GetComponentsInChildren<TouchArea>(true)) {
            const std::string name = area->gameObject().name;
            area->OnPress.Subscribe([this, name](bool down) { heard.push_back(name + (down ? " down" : " up")); });
            area->OnClick.Subscribe([this, name] { heard.push_back(name + " click"); });
        }
    }

    GameObject& Object(std::string_view name) { return root->transform().Find(name)->gameObject(); }

    std::vector<std::string> Frame() {
        engine.RunFrames(1);
        // The exchange leaves an empty list behind, so no report is handed out twice.
        return std::exchange(heard, {});
    }

    // Press and release need a frame each, or the press would not be seen on its own. The list is
    // not emptied between the two, so the result begins with the "down".
    std::vector<std::string> Swipe(Vector2 from, Vector2 to) {
        Input::Feed::TouchDown(0, PixelUnder(from));
        engine.RunFrames(1);
        Input::Feed::TouchUp(0, PixelUnder(to));
        return Frame();
    }

    // Members are initialised in this order: the engine must be there before root is built in it,
    // and heard before the constructor's listeners can write to it.
    TestEngine engine;
    // The overlaps are deliberate. Right and Ok share the Return key, Lid and Under cover the same
    // spot, and Lid sits in a panel without a depth of its own inside one of depth 2, above
    // Popup's 1.
    Handle<GameObject> root = TestEngine::Build(R"({"components": {"Canvas": {}}, "children": [
        {"name": "Popup", "active": false, "components": {"Panel": {"depth": 1}}, "children": [
            {"template": "UI/Kit/Backdrop"},
            {"name": "Ok", "template": "UI/Kit/Button", "with": {"text": "SURE", "keys": ["Return"]}}]},
        {"name": "Left", "position": [-600, 0], "components": {"TouchArea": {"size": [300, 300], "keys": ["Left", "A"]}}},
        {"name": "Right", "position": [600, 0], "components": {"TouchArea": {"size": [300, 300], "keys": ["Return"]}}},
        {"name": "Corner", "template": "UI/Kit/Button", "with": {"text": "PAUSE"},
         "components": {"Anchor": {"to": "TopRight", "offset": [-300, -100]}}},
        {"name": "Raised", "components": {"Panel": {"depth": 2}}, "children": [
            {"components": {"Panel": {}}, "children": [
                {"name": "Lid", "position": [0, 600], "components": {"TouchArea": {"size": [200, 100]}}}]}]},
        {"name": "Under", "position": [0, 600], "components": {"TouchArea": {"size": [200, 100]}}}]})");
    std::vector<std::string> heard;
};

TEST_F(TouchTest, AClickNeedsAReleaseOverTheAreaUnlessItsListenerSaysOtherwise) {
    // Left is 300 wide around -600 and so reaches from -750 to -450: a release at -500 is still
    // over it, one at 600 is not.
    EXPECT_THAT(Swipe({-600, 0}, {-500, 0}), ElementsAre("Left down", "Left up", "Left click"));
    EXPECT_THAT(Swipe({-600, 0}, {600, 0}), ElementsAre("Left down", "Left up"));

    // The listener holds rule by reference, so assigning to it further down changes what the same
    // listener gives the pointer.
    auto rule = Pointer::ClickRule::Unmoved;
    Object("Left").GetComponent<TouchArea>()->OnPress.Subscribe(
        [&](bool) { Canvas::CurrentPointer()->clickRule = rule; });
    // Both swipes end over Left. Moving 5 units still counts as unmoved, moving 100 does not.
    EXPECT_EQ(Swipe({-600, 0}, {-595, 0}).back(), "Left click");
    EXPECT_EQ(Swipe({-600, 0}, {-500, 0}).back(), "Left up");
    // The release lies exactly where the press was, so comparing those two points would grant a
    // click. The frame spent at -500 is what must deny it.
    Input::Feed::TouchDown(0, PixelUnder({-600, 0}));
    engine.RunFrames(1);
    Input::Feed::TouchMove(0, PixelUnder({-500, 0}));
    engine.RunFrames(1);
    Input::Feed::TouchUp(0, PixelUnder({-600, 0}));
    EXPECT_EQ(Frame().back(), "Left up") << "a drag that comes back is still a drag";
    rule = Pointer::ClickRule::Always;
    EXPECT_EQ(Swipe({-600, 0}, {0, 0}).back(), "Left click");
}

TEST_F(TouchTest, SeveralAreasAreHeldAtOnceAndEachUntilItsLastHolderLetsGo) {
    Input::Feed::TouchDown(0, PixelUnder({-600, 0}));
    Input::Feed::TouchDown(1, PixelUnder({600, 0}));
    EXPECT_THAT(Frame(), ElementsAre("Left down", "Right down"));
    // A is one of Left's keys, so Left now has two holders, finger 0 and the key. Lifting the
    // finger must stay silent, and the "up" comes with the key.
    Input::Feed::SetKey(Key::A, true);
    Frame();
    Input::Feed::TouchUp(0, PixelUnder({0, 0}));
    EXPECT_THAT(Frame(), IsEmpty());
    Input::Feed::SetKey(Key::A, false);
    EXPECT_THAT(Frame(), ElementsAre("Left up"));
    // Finger 1 is still down here. Switching the object off ends the hold with an "up" but no
    // click.
    Object("Right").SetActive(false);
    EXPECT_THAT(Frame(), ElementsAre("Right up"));

    Input::Feed::TouchDown(2, PixelUnder({-600, 0}));
    Input::Feed::TouchDown(3, PixelUnder({-550, 0}));
    EXPECT_THAT(Frame(), ElementsAre("Left down"));
    Input::Feed::TouchUp(2, PixelUnder({-600, 0}));
    EXPECT_THAT(Frame(), IsEmpty());
    Input::Feed::TouchUp(3, PixelUnder({-550, 0}));
    EXPECT_THAT(Frame(), ElementsAre("Left up", "Left click")) << "two fingers on one button are one tap";
}

TEST_F(TouchTest, APopupKeepsTouchesAndKeysFromWhatIsBehindIt) {
    // Return is bound to Right and to Ok. The first stroke reaches Right, whose click opens the
    // popup while the key is still down; Ok answers only after the key has been let go and struck
    // again.
    Object("Right").GetComponent<TouchArea>()->OnClick.Subscribe([this] { Object("Popup").SetActive(true); });
    Input::Feed::SetKey(Key::Return, true);
    EXPECT_THAT(Frame(), ElementsAre("Right down", "Right click"));
    EXPECT_THAT(Frame(), IsEmpty()) << "the stroke that opened the popup must not answer it";
    Input::Feed::SetKey(Key::Return, false);
    Frame();
    Input::Feed::SetKey(Key::Return, true);
    EXPECT_THAT(Frame(), ElementsAre("Ok down", "Ok click"));
    EXPECT_EQ(Swipe({-600, 0}, {-600, 0}).back(), "Backdrop click");

    // Popup is still open and its Backdrop has just caught a touch meant for Left, yet Lid answers
    // because of Raised's depth. Under, at the same spot, stays silent.
    EXPECT_THAT(Swipe({0, 600}, {0, 600}), ElementsAre("Lid down", "Lid up", "Lid click"))
        << "a panel within a raised one is raised with it";

    // A panel that is not interactive still covers what is behind it: neither its own areas nor
    // Left may answer.
    Object("Popup").GetComponent<Panel>()->interactive = false;
    EXPECT_THAT(Swipe({0, 0}, {0, 0}), IsEmpty());
    EXPECT_THAT(Swipe({-600, 0}, {-600, 0}), IsEmpty());
}

TEST_F(TouchTest, AnchoredButtonsStayInReachOnEveryScreen) {
    for (const int width : {500, 960, 1280, 1680}) {
        Screen::width = width;
        Frame();
        const auto areas = Canvas::Instance()->VisibleAreas("Corner");
        ASSERT_EQ(areas.size(), 1u) << width;
        const Vector2 centre = Canvas::WorldToScreen(areas[0]->WorldCentre());
        // The smaller ratio sets the scale, so the width decides on narrow screens and the height
        // on wide ones. The button's 300 units from the right edge shrink with it.
        const float pixelsPerUnit = std::min(static_cast<float>(Screen::height) / Canvas::HEIGHT,
                                             static_cast<float>(width) / Canvas::MIN_WIDTH);
        EXPECT_NEAR(centre.x, static_cast<float>(width) - 300.0f * pixelsPerUnit, 0.1f);
        // Being visible is not enough: a touch at the button's centre must also find this very
        // area.
        EXPECT_EQ(Canvas::Instance()->AreaAt(centre), areas[0]);
    }
}

TEST_F(TouchTest, AButtonKeptWithinAWidthStaysOnANarrowerScreen) {
    // On the 2731 unit canvas the limit applies: the edge counts as 1250 from the centre, so the
    // button stands 950 units right of pixel 640, at about 1085. The 2048 unit canvas is narrower
    // than the limit, so its real edge counts: 960 less about 141 pixels.
    Object("Corner").GetComponent<Anchor>()->maxWidth = 2500.0f;
    // The canvas is 2048 units wide on a 4:3 screen and 2731 on a 16:9 one; the button stands 300 in from the right.
    struct Case {
        int width, height;
        float centreX;
    };
    for (auto [width, height, centreX] :
         {Case{960, 720, 960 - 300 * 960 / 2048.0f}, {1280, 720, 640 + (1250 - 300) * 720 / 1536.0f}}) {
        Screen::width = width;
        Screen::height = height;
        Frame();
        const auto areas = Canvas::Instance()->VisibleAreas("Corner");
        ASSERT_EQ(areas.size(), 1u) << width;
        EXPECT_NEAR(Canvas::WorldToScreen(areas[0]->WorldCentre()).x, centreX, 0.1f) << width;
    }
}

TEST_F(TouchTest, WhatIsFadedOrOffScreenIsNotVisible) {
    const Handle<Panel> popup = Object("Popup").GetComponent<Panel>();
    popup->gameObject().SetActive(true);
    EXPECT_THAT(Canvas::Instance()->VisibleTexts(), ElementsAre("PAUSE", "SURE"));
    popup->SetAlpha(0.0f);
    EXPECT_THAT(Canvas::Instance()->VisibleTexts(), ElementsAre("PAUSE"));
    EXPECT_EQ(Swipe({-600, 0}, {-600, 0}).back(), "Left click") << "what has faded out lets taps through";
    // With the alpha restored, only the position is left to hide Ok.
    popup->SetAlpha(1.0f);
    popup->transform().SetLocalPosition({0, -1500, 0});
    EXPECT_THAT(Canvas::Instance()->VisibleAreas("Ok"), IsEmpty());
}

}  // namespace

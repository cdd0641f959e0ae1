/*
 * Plays the front end of a whole game through keys, taps and waits, then checks what is on screen,
 * the race manager's state, the coins and the saved preferences. Most tests follow one path:
 * change the data of round 1, start or finish a race, let game time pass, then look. That order
 * matters, because a race picks up the round's data as it starts. The loading card tests look at
 * the moments when the card opens, covers the race and goes away, while the Results tests begin at
 * the finish and end on the results, on the map or with the game quit.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/catalogue/GameData.h"
#include "core/rounds/Round.h"
#include "core/save/GameSaver.h"
#include "engine/input/Lifecycle.h"
#include "engine/render/resources/Texture.h"
#include "engine/scene/Time.h"
#include "engine/scene/loading/Scenes.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "menus/UIModeMenu.h"
#include "menus/currency/UICurrencyDisplay.h"
#include "platform/preferences/Preferences.h"
#include "race/RaceManager.h"
#include "support/MenuGame.h"
#include "track/RaceTrack.h"
#include "ui/minimap/MiniMap.h"
#include "ui/overlay/UICommonElements.h"
#include "ui/screens/UIPreRacePopup.h"
#include "ui/screens/UIRaceExitingScreen.h"
#include "ui/screens/UIRaceLoadingScreen.h"
#include "ui/screens/UIStarController.h"
#include "ui/screens/UIsingleplayerRaceResults.h"

namespace {

using Mode = Round::Mode;
using LoadingCards = MenuGame;

/// Drawn, since a card that can be photographed stands still as one picture while it is up.
struct DrawnLoadingCards : MenuGame {
    DrawnLoadingCards() : MenuGame(Application::Display::Offscreen) {}
};

TEST(Objective, IsWordedForItsMode) {
    struct Case {
        Mode mode;
        std::array<float, 3> objectives;
        float countDownTime;
        const char* text;
    };
    for (const auto& [mode, objectives, countDownTime, text] : {
             // Naming Case once lets the element type of the list be deduced; the other rows are
             // then converted to it.
             Case{Mode::Conventional, {3.9f, 2, 1}, 0, "1st,2nd,3rd"},
             {Mode::QualifyTime, {75.5f, 70, 65}, 0, "1'15\"50"},
             {Mode::CollectCoins, {12.7f, 20, 30}, 0, "12"},
             {Mode::BeatTheClock, {}, 45, "45 SEC"},
             {Mode::BeatTheClock, {}, 45.1f, "45.1 SEC"},
             {Mode::PracticeLaps, {}, 0, "Practice"},
         }) {
        Round round;
        round.mode = mode;
        round.starObjectives = objectives;
        round.countDownTime = countDownTime;
        EXPECT_EQ(UIPreRacePopup::GetObjectiveText(round), text);
    }
}

// Input is tried twice: while the card covers the starting grid, and again once an exit from the
// race is under way. In both cases Escape must not open anything underneath.
TEST_F(LoadingCards, KeysAndTouchesDoNotReachTheRaceBehind) {
    BeginLoading();
    game.WaitUntil([] { return RaceManager::Instance().currentState() == "StartingGrid"; }, "the grid");
    game.Press(Key::Escape);
    game.Press(Key::P);
    EXPECT_FALSE(PlayedGame::FindButton("OnBackBtn"));
    EXPECT_EQ(RaceManager::Instance().currentState(), "StartingGrid");

    game.Tap("OnBackBtn");
    game.Tap("OnExitBtn");
    game.Press(Key::Escape);
    EXPECT_FALSE(PlayedGame::FindButton("OnExitBtn"));
    // Time stands still while the exit is under way. It has to run at full speed again once the
    // card has closed, which is checked 2.5 seconds later.
    EXPECT_EQ(Time::timeScale(), 0.0f);
    game.Wait(2.5f);
    EXPECT_FALSE(ui().LoadingScreen->IsShown());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

// Exit and resume are touched in the same frame, the one moment when the card is opening but the
// pause panel is still there. If the second touch got through, the race would leave PausedRace.
TEST_F(LoadingCards, TakeEveryTouchFromTheFrameInWhichTheyOpen) {
    StartRacing();
    game.Press(Key::Escape);
    game.Wait(0.5f);
    TapTogether("OnExitBtn", "OnResumeBtn");
    EXPECT_TRUE(ui().LoadingScreen->IsShown());
    EXPECT_EQ(RaceManager::Instance().currentState(), "PausedRace")
        << "the race went on behind the card that leaves it";
}

// The card is still opaque when the grid is reached and has to be nearly transparent one second
// later, so its fade is tied to that state and not to the end of the countdown.
TEST_F(LoadingCards, TheCardIsGoneInTimeForTheFlyInAndTheWholeCountdown) {
    BeginLoading();
    game.WaitUntil([] { return RaceManager::Instance().currentState() == "StartingGrid"; }, "the grid");
    const Panel& card = *ui().RaceLoadingScreen->GetComponent<Panel>();
    EXPECT_EQ(card.alpha(), 1.0f);
    game.Wait(1.0f);
    EXPECT_LT(card.alpha(), 0.2f);
}

// The visit to the background pauses the race while the card is still up. The card must close all
// the same, so its closing cannot depend on the state staying StartingGrid or on the race going
// on.
TEST_F(LoadingCards, APauseBehindTheCardDoesNotKeepItUp) {
    BeginLoading();
    game.WaitUntil([] { return RaceManager::Instance().currentState() == "StartingGrid"; }, "the grid");
    game.VisitBackground(1.0f);
    game.Wait(3.0f);
    EXPECT_EQ(RaceManager::Instance().currentState(), "PausedStartingGrid");
    EXPECT_FALSE(ui().RaceLoadingScreen->IsShown());
}

// Here the pause arrives in WaitingForPlayers, before there is a grid to pause. It has to be
// remembered: after eight seconds the race is found held on the grid and not under way.
TEST_F(LoadingCards, APauseBeforeTheGridIsReadyStillHoldsTheRace) {
    BeginLoading();
    game.WaitUntil([] { return RaceManager::Instance().currentState() == "WaitingForPlayers"; }, "the race scene");
    game.VisitBackground(1.0f);
    game.Wait(8.0f);
    EXPECT_EQ(RaceManager::Instance().currentState(), "PausedStartingGrid");
}

// The object named "Still" marks the moment when the card has become one picture. Only from then
// on can a resize leave that picture with the wrong shape.
TEST_F(DrawnLoadingCards, StillCoverTheWholeScreenAfterItIsResized) {
    BeginLoading();
    game.WaitUntil([] { return static_cast<bool>(GameObject::Find("Still")); }, "the card to stand still");
    // Without this the check after the resize would prove nothing, as the button might have been
    // in reach all along.
    ASSERT_FALSE(PlayedGame::FindButton("OnBackBtn"));
    // From 16:9 to 21:9, which puts the overlay's corner buttons beyond the edges of a picture of the card.
    game.Resize(1680, 720);
    EXPECT_FALSE(PlayedGame::FindButton("OnBackBtn"));
    EXPECT_TRUE(ui().RaceLoadingScreen->IsShown());
}

TEST_F(DrawnLoadingCards, AreDrawnAfreshOnAScreenOfTheSameShapeWithMorePixels) {
    BeginLoading();
    game.WaitUntil([] { return static_cast<bool>(GameObject::Find("Still")); }, "the card to stand still");
    const Sprite& circuit = *ui().RaceLoadingScreen->gameObject().GetComponentInChildren<MiniMap>(true)->targetUISprite;
    // Kept as a number because the sprite is held by reference and shows the new image after the
    // resize. With 300 rows here, more than 592 would be needed afterwards.
    const int rowsBefore = circuit.image->height();
    // Still 16:9, so the canvas is the same, but a picture of the smaller screen would be stretched over this one.
    game.Resize(2560, 1440);
    EXPECT_FALSE(GameObject::Find("Still"));
    EXPECT_TRUE(ui().RaceLoadingScreen->IsShown());
    // Twice the rows, give or take the few of its margin.
    EXPECT_GT(circuit.image->height(), 2 * rowsBefore - 8);
}

// A kart name that matches nothing makes the start fail. Reaching the menu state is not enough:
// the next button must still open the popup before the race, which shows that the map can be used
// again.
TEST_F(LoadingCards, ARaceThatCannotStartEndsOnTheMap) {
    round(1)->specificKartName = "no such kart";
    BeginLoading();
    game.Wait(4.0f);
    EXPECT_EQ(GameManager::Instance()->state, GameManager::State::Menu);
    EXPECT_EQ(ui().modeMenu->state, UIModeMenu::State::singleplayer);
    game.Tap("OnNextBtn");
    EXPECT_EQ(ui().modeMenu->state, UIModeMenu::State::preRacePopup);
}

// The marker on the map is compared with the centre spline of the loaded track, so the test has to
// wait for the grid before it can read either.
TEST_F(LoadingCards, TheMarkerAtTheStartOfTheCircuitPointsTheWayAReversedRoundIsRaced) {
    round(1)->reverseTrackDirection = true;
    BeginLoading();
    game.WaitUntil([] { return RaceManager::Instance().currentState() == "StartingGrid"; }, "the grid");
    const MiniMap& map = *ui().RaceLoadingScreen->gameObject().GetComponentInChildren<MiniMap>(true);
    const Handle<Transform> start = map.transform().Find("start");
    ASSERT_TRUE(start);
    // The height is taken out, as a slope at the start line would otherwise tilt the vector away
    // from the flat map.
    const Vector3 raced = RaceTrack::Instance()->centreSpline.Interpolate(0.0f).at.WithY(0.0f);
    // A dot product above 0.99 allows about 8 degrees of difference. A marker left in the
    // unreversed direction would come out near -1.
    EXPECT_GT(Dot(start->forward(), map.transform().TransformDirection(raced).Normalized()), 0.99f);
}

// The same popup is opened three times with 0, 1 and 3 stars, so stars lit or left dark by one
// opening must not carry over to the next.
TEST_F(LoadingCards, ThePreRaceCardShowsTheStarsAlreadyWon) {
    record(2).state = Round::State::unlocked;
    OpenMap();
    for (const int stars : {0, 1, 3}) {
        record(1).SetStars(stars);
        game.Tap("Round1");
        game.Wait(1.0f);
        const auto& shown = ui().modeMenu->preRace->StarController->stars;
        // A won star is told by its full scale, compared exactly, so the wait before this has to
        // outlast any growing of the stars.
        const auto lit =
            std::ranges::count_if(shown, [](const auto& star) { return star->localScale() == Vector3::ONE; });
        EXPECT_EQ(lit, stars);
        game.Tap("OnBackBtn");
        game.Wait(1.0f);
    }
}

// Adds what the results tests share: the number on the coin counter, a message for after the race,
// and a quit followed by a look at the saved file.
class Results : public MenuGame {
protected:
    // Reads the number on the counter and not profile().coins(), so that a test can follow the
    // counting.
    static int CoinsDisplayed() { return ui().common->currencyDisplay->coinsDisplayed(); }
    /// Bix's message after round 1.
    static constexpr const char* SAYING = "WELL DRIVEN";
    // Replaces the whole popup before setting its text, so that a gift or a limit left in it
    // cannot leak into the test. Call it before FinishWith, as the tests do.
    static void GiveBixASayingAfterTheRace() {
        round(1)->avatarPopups = Round::RaceAvatarMode::postRace;
        round(1)->avatarInfoPostRace = {};
        round(1)->avatarInfoPostRace.text = SAYING;
    }
    /// Ends the game here, as the player's quit does, and reads what its next start will find.
    [[nodiscard]] nlohmann::json QuitAndReadTheDisk() const {
        // The order matters: the quit event comes first so that its handlers can still write, then
        // the preferences are closed, and only then is the file read. A missing or broken file
        // makes parse throw, which fails the test. Call this last, since the preferences are
        // closed afterwards.
        Lifecycle::OnQuit.Raise();
        Preferences::Close();
        return nlohmann::json::parse(std::ifstream(dataFolder.path() + "/preferences.json"));
    }
};

TEST_F(Results, NewStarsAreCountedIntoTheCoinCounter) {
    profile().SetCoins(0);
    FinishWith(2);
    EXPECT_TRUE(Shows("1 CLEARED!"));
    EXPECT_FALSE(Shows("SKIP"));
    // The counter has to start from the old balance. Two stars are worth 300 coins, and these
    // appear only as the counting runs.
    EXPECT_EQ(CoinsDisplayed(), 0);
    game.Wait(6.0f);
    EXPECT_EQ(CoinsDisplayed(), 300);
}

// After 77 steps the count stands at 693, and one more full step would make 702, so the last step
// has to be cut short at 700. The balance ends at 1,700, shown with its separator.
TEST_F(Results, TheAwardCountsUpToExactlyWhatWasPaid) {
    // Three stars pay 700 coins, which the counting steps of 9 do not divide.
    profile().SetCoins(1000);
    FinishWith(3);
    game.Wait(8.0f);
    EXPECT_THAT(PlayedGame::VisibleTexts(), testing::IsSupersetOf({"700", "1,700"}));
}

TEST_F(Results, SaveOnceTheirOpeningHasPlayed) {
    RaceAgainstTheClock(1);
    // Shared, since the game saves once more as it shuts down, after this body has returned.
    const auto saves = std::make_shared<int>(0);
    // The capture takes the present handler before the assignment replaces it. Calling
    // GameSaver::OnSave from inside the lambda instead would call the lambda itself without end.
    GameSaver::OnSave = [saves, write = GameSaver::OnSave] {
        ++*saves;
        write();
    };
    const UIsingleplayerRaceResults& results = *ui().singleplayerRaceResults;
    game.WaitUntil([&] { return results.IsShown(); }, "the results");
    EXPECT_EQ(results.transition.state, UItransition::TransitionState::opening);
    // Saves made before the results opened are left out by counting from here. None may follow in
    // the first 0.2 seconds, and exactly one by 1.2 seconds, when the screen is open.
    const int savesBefore = *saves;
    game.Wait(0.2f);
    EXPECT_EQ(*saves, savesBefore);
    game.Wait(1.0f);
    EXPECT_EQ(results.transition.state, UItransition::TransitionState::open);
    EXPECT_EQ(*saves, savesBefore + 1);
}

// The three stars won earlier still count, so a finish without stars shows neither verdict and
// offers no skip.
TEST_F(Results, AWorseRaceOnAClearedRoundIsNoFailure) {
    record(1).SetStars(3);
    record(2).state = Round::State::unlocked;
    profile().SetCurrentRound(round(1));
    round(2)->category = Round::Category::Tutorial;  // so that the next button picks round 1
    FinishWith(0);
    EXPECT_FALSE(Shows("FAILED"));
    EXPECT_FALSE(Shows("CLEARED"));
    EXPECT_FALSE(Shows("SKIP"));
}

TEST_F(Results, ASkipIsPaidForOnceAndGivesThreeStars) {
    const int price = GameData::boosters()[2]->price;
    round(1)->boosters[0] = true;
    FinishWith(0);
    EXPECT_TRUE(Shows("1 FAILED!"));

    // One coin short: the tap must change nothing, so no loading screen opens.
    profile().SetCoins(price - 1);
    game.Tap("OnSkipStageBtn");
    EXPECT_FALSE(ui().LoadingScreen->IsShown());

    // Twice the price makes a double charge visible: one payment leaves exactly the price, two
    // would leave 0.
    profile().SetCoins(price * 2);
    game.Tap("OnSkipStageBtn");
    WaitForTheMap();
    EXPECT_EQ(profile().coins(), price);
    EXPECT_EQ(record(1).stars(), 3);
    EXPECT_EQ(record(2).state, Round::State::unlocked);
}

// The skip has to be written to disk when it is bought, not when the map returns. The balance
// equals the price, so the saved cash must be 0.
TEST_F(Results, ASkipKeepsItsStarsWhenTheGameEndsBeforeTheMapIsBack) {
    const int price = GameData::boosters()[2]->price;
    round(1)->boosters[0] = true;
    FinishWith(0);
    profile().SetCoins(price);
    game.Tap("OnSkipStageBtn");
    // Makes sure that the quit falls between the skip and the return to the map.
    ASSERT_TRUE(ui().LoadingScreen->IsShown());

    const nlohmann::json saved = QuitAndReadTheDisk();
    EXPECT_EQ(saved["player_cash"], 0);
    EXPECT_TRUE(saved["rounds"].get<std::string>().starts_with("2:3:")) << saved["rounds"];
}

// The first Escape brings up the message instead of leaving, and the second one leaves.
TEST_F(Results, BixHasHisSayBeforeTheWayOut) {
    GiveBixASayingAfterTheRace();
    FinishWith(1);
    game.Press(Key::Escape);
    game.Wait(1.0f);
    EXPECT_TRUE(Shows(SAYING));
    EXPECT_FALSE(ui().LoadingScreen->IsShown());
    game.Press(Key::Escape);
    WaitForTheMap();
}

TEST_F(Results, BixsGiftIsPaidWhenTheGameEndsWhileHeHandsItOver) {
    GiveBixASayingAfterTheRace();
    AvatarPopup& gift = round(1)->avatarInfoPostRace;
    gift.showOnlyOnce = true;
    gift.specialAction = AvatarPopup::SpecialActionType::GiftCoins;
    gift.amount = 50;
    FinishWith(1);
    game.Press(Key::Escape);
    game.WaitForText(SAYING);
    // Read while the message is up and its gift is still unpaid. With 1,000 coins here, the file
    // must hold 1,050 along with the mark that the message was shown.
    const int coins = profile().coins();

    // The message is never shown again, so its gift is due now.
    const nlohmann::json saved = QuitAndReadTheDisk();
    EXPECT_EQ(saved["player_cash"], coins + 50);
    EXPECT_EQ(saved["avatarPopup_shown_round_postRace0"], 1);
}

TEST_F(Results, BixSaysNothingAfterAFailedRace) {
    GiveBixASayingAfterTheRace();
    FinishWith(0);
    game.Press(Key::Escape);
    game.Wait(1.0f);
    EXPECT_FALSE(Shows(SAYING));
    WaitForTheMap();
}

TEST_F(Results, ARetryThatCannotStartEndsOnTheMap) {
    FinishWith(0);
    // Set after the first race has finished, so that only the retry fails.
    round(1)->specificKartName = "no such kart";
    game.Tap("OnTryAgainBtn");
    WaitForTheMap();
    EXPECT_EQ(Scenes::ActiveName(), "Menus");
    EXPECT_EQ(GameManager::Instance()->state, GameManager::State::Menu);
}

}  // namespace

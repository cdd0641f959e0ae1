/*
 * Puts the player into real races and checks the head-up display against what happens on the
 * track. Tests fill in the setup or place items first, enter the race, then move it on by feeding
 * input, crossing the line or setting a racer's clock, and read labels, icons and controls
 * afterwards. The modes each have their own widget set, which EnterWith fetches once the race has
 * begun. Several tests enter a second race to show that nothing is left over from the first.
 */
#include "engine/audio/AudioController.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/touch/TouchArea.h"
#include "karts/control/VehicleController.h"
#include "karts/dynamics/VehicleBase.h"
#include "menus/UISettingsMenu.h"
#include "menus/currency/UICurrencyDisplay.h"
#include "support/Near.h"
#include "support/RaceGame.h"
#include "support/StandInDevice.h"
#include "ui/hud/UIHUDControls.h"
#include "ui/hud/UIHUDflags.h"
#include "ui/hud/UIHUDreadyGo.h"
#include "ui/hud/sets/UIHUDwidgetBeatTheClock.h"
#include "ui/hud/sets/UIHUDwidgetCoinCollection.h"
#include "ui/hud/sets/UIHUDwidgetConventional.h"
#include "ui/hud/sets/UIHUDwidgetPracticeLaps.h"
#include "ui/hud/sets/UIHUDwidgetQualifyTime.h"

namespace {

class Hud : public RaceGame {
protected:
    static const VehicleInput& controls() { return kart().GetComponent<VehicleController>()->input(); }
    static const std::string& countdown() { return hud().readyGo->mainLabel->text(); }

    // The setup has to be complete before EnterRace, as the HUD picks its set by the mode. The 60
    // seconds are set for all modes, and the needle test reckons with them. The reference belongs
    // to the race just entered, so fetch a new one for the next race.
    template <class Set>
    Set& EnterWith(Round::Mode mode, std::array<float, 3> objectives) {
        setup.mode = mode;
        setup.starObjectives = objectives;
        setup.countDownTime = 60.0f;
        EnterRace();
        return *hud().widgetSet().As<Set>();
    }

    /// A star for each objective that is gold, and a dash for each that is grey.
    static std::string Gold(const auto& objectives) {
        // The marks follow the order of the objectives: "**-" means that only the last one is
        // grey. Anything short of full alpha counts as grey.
        std::string marks;
        for (const HudObjective& objective : objectives) marks += objective.gold->alpha() == 1.0f ? '*' : '-';
        return marks;
    }
};

// Gas, brake and left are held together. In the two Pro schemes the gas rests at 0 and the brake
// key works; in the other two the gas is full by itself and the brake stays at 0. Steering goes
// left in all four, but the button is pressed only in the touch schemes.
TEST_F(Hud, KeysWorkTheControlsOfEachScheme) {
    struct Case {
        ControlScheme scheme;
        float idleGas, brake;
        bool buttons;
    };
    for (const auto& [scheme, idleGas, brake, buttons] : {Case{ControlScheme::ProTilt, 0, 1, false},
                                                          {ControlScheme::ProTouch, 0, 1, true},
                                                          {ControlScheme::Tilt, 1, 0, false},
                                                          {ControlScheme::Touch, 1, 0, true}}) {
        SCOPED_TRACE(static_cast<int>(scheme));
        profile().panel.controlsState = scheme;
        EnterRace();
        EXPECT_EQ(controls().AccelButton, idleGas);

        for (const Key key : {Key::W, Key::Down, Key::Left}) Input::Feed::SetKey(key, true);
        game.Wait(0.3f);
        EXPECT_EQ(controls().AccelButton, 1.0f);
        EXPECT_EQ(controls().BrakeButton, brake);
        EXPECT_EQ(controls().SteerLeftButton, buttons);
        EXPECT_LT(controls().SteeringAngle, 0.0f);
        // Keys still held would spoil the idle reading at the start of the next scheme.
        Input::Feed::ReleaseAll();
    }
}

TEST_F(Hud, ThePausePanelListsTheGasAndBrakeKeysOnlyWherePedalsWorkThem) {
    for (const auto& [scheme, pedals] : {std::pair{ControlScheme::ProTilt, true},
                                         {ControlScheme::ProTouch, true},
                                         {ControlScheme::Tilt, false},
                                         {ControlScheme::Touch, false}}) {
        SCOPED_TRACE(static_cast<int>(scheme));
        profile().panel.controlsState = scheme;
        EnterRace();
        game.Press(Key::Escape);
        ASSERT_TRUE(Shows("PAUSED"));
        EXPECT_EQ(Shows("GAS, BRAKE"), pedals);
        EXPECT_TRUE(Shows("STEER"));
        EXPECT_TRUE(Shows("USE ITEM"));
        // Closes the panel again, so that the next scheme does not start from a paused race.
        game.Press(Key::Escape);
    }
}

TEST_F(Hud, APressureSensitivePedalFollowsTheFinger) {
    const StandInDevice device({.hasPressureTouch = true});
    EnterRace();
    // The feed takes screen positions while the widget gives a world position, hence the
    // conversion. With a multiplier of 2, for example, a force of 0.2 would give 0.4 of the gas.
    Input::Feed::TouchDown(0, Canvas::WorldToScreen(hud().controls->touchAccelPedalCol->WorldCentre()), 0.2f);
    game.Wait(0.1f);
    EXPECT_FLOAT_EQ(controls().AccelButton, 0.2f * ui().settingsMenu->pedalTouchForceMultiplier());
}

// The hint comes about three seconds into the race, between the looks at 2.8 and 3.2 seconds, and
// goes as soon as the gas is pressed.
TEST_F(Hud, APlayerWhoStandsStillIsToldToHoldTheGas) {
    EnterRace();
    game.Wait(2.8f);
    EXPECT_FALSE(Shows("HOLD GAS"));
    game.Wait(0.4f);
    EXPECT_TRUE(Shows("HOLD GAS"));
    game.Press(Key::Up);
    EXPECT_FALSE(Shows("HOLD GAS"));

    // A press on the grid already counts: eight seconds cover the countdown and the time at which
    // the hint would come.
    EnterGrid();
    game.Press(Key::Up);
    game.Wait(8.0f);
    EXPECT_FALSE(Shows("HOLD GAS"));
}

TEST_F(Hud, TheCountdownGoesOnWhereAPauseStoppedIt) {
    EnterGrid();
    game.Wait(2.0f);
    game.Press(Key::Escape);
    // Longer than what is left of the countdown, so "GO!" would be over by now if the count ran on
    // during the pause.
    game.Wait(5.0f);
    EXPECT_EQ(race().currentState(), "PausedStartingGrid");
    game.Press(Key::Escape);
    EXPECT_EQ(countdown(), "2");
    game.Wait(0.7f);
    EXPECT_EQ(countdown(), "1");
    game.WaitForText("GO!", 0.5f);
    game.Wait(0.6f);
    EXPECT_FALSE(Shows("GO!"));
}

TEST_F(Hud, AnOnlineCountdownShowsTheTimeThatIsLeft) {
    EnterGrid();
    hud().OnCountdownBegin(false);
    // Time left is rounded up to a whole digit: 2.5 gives 3, exactly 2.0 gives 2 and 0.4 gives 1.
    // Above three seconds nothing is shown yet.
    for (const auto& [seconds, digit] : {std::pair{3.5f, ""}, {2.5f, "3"}, {2.0f, "2"}, {0.4f, "1"}}) {
        hud().SetCountdownTimeRemaining(seconds);
        EXPECT_EQ(countdown(), digit);
    }
}

TEST_F(Hud, ReturningFromTheBackgroundPausesButNothingDoesAfterTheFinish) {
    EnterRace();
    // Held when the game goes to the background, and never released by the test.
    Input::Feed::SetKey(Key::Up, true);
    game.Step();
    game.VisitBackground(5.0f);
    game.Step();
    EXPECT_EQ(race().currentState(), "PausedRace");
    EXPECT_FALSE(Input::IsHeld(Key::Up)) << "a key let go of in the background is not held on return";
    game.Tap("OnResumeBtn");

    // The race has two laps and the first crossing only leaves the grid, so two crossings begin
    // the last lap and a third one finishes.
    CrossLine(player(), 2);
    game.WaitForText("FINAL LAP", 1.0f);
    CrossLine(player(), 1);
    game.Press(Key::Escape);
    EXPECT_FALSE(Shows("PAUSED"));
    WaitForState("Lobby");
    game.VisitBackground(0.5f);
    game.Step();
    EXPECT_FALSE(Shows("PAUSED"));
}

TEST_F(Hud, ARaceLeftFacingBackwardsWithAnItemInHandShowsNeitherInTheNext) {
    // Items have to be placed before the race is entered.
    Place("PickupSpeedBoost", 1.0f);
    EnterRace();
    EXPECT_TRUE(Items("PickupSpeedBoost")[0]->OnCollideWithVehicle(kart()));
    kart().transform().Rotate(Quaternion::Euler(0.0f, 180.0f, 0.0f));
    game.Step();
    // Both icons must be showing here, or their absence in the next race would prove nothing.
    ASSERT_TRUE(hud().wrongWayIcon->activeInHierarchy());
    ASSERT_TRUE(hud().actionBtn->activeInHierarchy());

    game.Press(Key::Escape);
    game.Tap("OnExitBtn");
    WaitForTheMap();
    EnterRace();
    EXPECT_FALSE(hud().wrongWayIcon->activeInHierarchy());
    EXPECT_FALSE(hud().actionBtn->activeInHierarchy());
}

// The sound must be silent before the last lap begins and play from the frame after the crossing
// that begins it.
TEST_F(Hud, TheWhiteFlagIsHeardAndOnlyIt) {
    EnterRace();
    const std::string& fanfare = hud().flags->finalLapSound;
    ASSERT_FALSE(fanfare.empty());
    EXPECT_FALSE(AudioController::IsPlaying(fanfare));
    CrossLine(player(), 2);
    game.Step();
    EXPECT_TRUE(AudioController::IsPlaying(fanfare));
}

TEST_F(Hud, TheBackKeyLeavesARaceWhoseConnectionIsLost) {
    EnterRace();
    // Reports the loss directly to the interface. Escape then has to lead to the lobby instead of
    // a pause.
    ui().OnLostConnection();
    game.Press(Key::Escape);
    WaitForState("Lobby");
}

TEST_F(Hud, ACoinFliesFromWhereItWasOnScreen) {
    Place("Coin", 1.0f);
    EnterRace();
    TrackItem& coin = *Items("Coin")[0];
    // The middle of the lower left quarter of the view. The interface is 2 units high with its
    // origin in the centre, so on a 16:9 screen this lies at about -0.89, -0.5.
    coin.transform().SetPosition(Camera::Main()->ViewportToWorldPoint({0.25f, 0.25f, 5.0f}));
    const int balance = profile().coins();
    coin.OnCollideWithVehicle(kart());

    // The counter scatters its icons a little.
    const Vector3 lowerLeftQuarter{-0.5f * 16.0f / 9.0f, -0.5f, 0.0f};
    // Relies on the flying icon being the last widget in the list, so it has to be looked up right
    // after the coin is taken.
    EXPECT_TRUE(Near(FindObjectsOfType<Widget>().back()->transform().position(), lowerLeftQuarter, 0.25f));
    game.Wait(2.0f);
    EXPECT_EQ(profile().coins(), balance + 1);
}

TEST_F(Hud, PlacesGreyAsTheyAreTakenAndALapOfHonourTakesNoMore) {
    const auto& set = EnterWith<UIHUDwidgetConventional>(Round::Mode::Conventional, {3, 2, 1});
    EXPECT_TRUE(Shows("LAP 1 OF 2") && Shows("3rd") && Shows("1st"));
    // The third crossing finishes the race for this bot and the fourth is a lap of honour. Only
    // first place, the last objective, may turn grey; counting the extra lap would grey second
    // place as well.
    CrossLine(bot(0), 4);
    EXPECT_EQ(Gold(set.objectives), "**-");
    CrossLine(bot(1), 3);
    EXPECT_EQ(Gold(set.objectives), "*--");

    // Online, a finished opponent turns no objective grey.
    const auto& online = EnterWith<UIHUDwidgetConventional>(Round::Mode::Multiplayer, {3, 2, 1});
    CrossLine(bot(0), 3);
    EXPECT_EQ(Gold(online.objectives), "***");
}

TEST_F(Hud, TheFinishShowsThePlaceWonWithoutAnEmptyClockOrAGreyObjective) {
    // The second round shows that the clock and the objective hidden at the finish are back in the
    // next race.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EnterRace();
        EXPECT_TRUE(Shows("0'00\"00") && Shows("3rd"));
        // Three laps at once take the player from the back of the grid to the front.
        CrossLine(player(), 3);
        game.Wait(0.5f);
        EXPECT_TRUE(Shows("FINISH") && Shows("st"));
        EXPECT_FALSE(Shows("0'00\"00") || Shows("3rd"));
    }
}

TEST_F(Hud, TimesGreyAsTheClockPassesThem) {
    for (const auto mode : {Round::Mode::QualifyTime, Round::Mode::ObstacleCourse}) {
        const auto& set = EnterWith<UIHUDwidgetQualifyTime>(mode, {90, 75, 60});
        // After the wait the clock is past 60 but still short of 75, so only the hardest time has
        // gone.
        player().TotalRaceTime = 74.0f;
        game.Wait(0.2f);
        EXPECT_EQ(Gold(set.objectives), "**-");
        EXPECT_TRUE(Shows("1'15\"00"));
    }
}

TEST_F(Hud, TheLapCountAdvancesAndStopsAtTheLastLap) {
    EnterWith<UIHUDwidgetConventional>(Round::Mode::Conventional, {3, 2, 1});
    CrossLine(player(), 2);
    EXPECT_TRUE(Shows("LAP 2 OF 2"));

    EnterWith<UIHUDwidgetQualifyTime>(Round::Mode::QualifyTime, {90, 75, 60});
    EXPECT_TRUE(Shows("LAP 1 OF 2"));
    CrossLine(player(), 2);
    EXPECT_TRUE(Shows("LAP 2 OF 2"));
    // The finish, after which the count stays on the last lap.
    CrossLine(player(), 1);
    game.Wait(0.5f);
    EXPECT_TRUE(Shows("LAP 2 OF 2"));
    EXPECT_FALSE(Shows("LAP 3"));
}

TEST_F(Hud, TheCoinMeterReachesAMarkWithItsObjective) {
    Place("Coin", 1.0f);
    const auto& set = EnterWith<UIHUDwidgetCoinCollection>(Round::Mode::CollectCoins, {10, 20, 30});
    EXPECT_TRUE(Shows("30+"));
    // One coin short of the second objective, so the pickup brings the count to exactly 20.
    player().NumCoinsCollected = 19;
    Items("Coin")[0]->OnCollideWithVehicle(kart());

    EXPECT_EQ(Gold(set.objectives), "**-");
    const Widget& fill = *set.meter->fill;
    // The top edge of the fill, its position plus its height, has to meet the mark of the 20
    // coins.
    EXPECT_NEAR(fill.transform().localPosition().y + fill.size.y, set.objectives[1].trans->localPosition().y, 0.1f);
}

// The dial covers the 60 seconds in one clockwise turn, so 45 seconds put the needle at three
// quarters, pointing left. With 15 seconds left, the star for 10 still stands while those for 20
// and 30 are lost.
TEST_F(Hud, TheNeedlePassesEachStarAsItIsLost) {
    const auto& set = EnterWith<UIHUDwidgetBeatTheClock>(Round::Mode::BeatTheClock, {10, 20, 30});
    player().TotalRaceTime = 45.0f;
    game.Step();

    EXPECT_EQ(Gold(set.stars), "*--");
    EXPECT_TRUE(Near(set.needle->up(), -Vector3::RIGHT, 0.01f));
    // The star for 30 seconds left sits half a turn round, at the bottom, but its picture is
    // turned back upright.
    EXPECT_TRUE(Near(set.stars[2].RotObj->up(), -Vector3::UP));
    EXPECT_TRUE(Near(set.stars[2].sprites->up(), Vector3::UP));
}

TEST_F(Hud, PracticeHoldsALapInItsColourUntilTheHoldEndsOrTheSetStops) {
    // Enough laps that the crossings below do not end the race.
    setup.numberOfLaps = 9;
    auto& set = EnterWith<UIHUDwidgetPracticeLaps>(Round::Mode::PracticeLaps, {});
    // The lap time is set just before the crossing, so the crossing closes a lap of that length.
    const auto lapIn = [](float seconds) {
        player().CurrentLapTime = seconds;
        CrossLine(player(), 1);
    };
    lapIn(0.0f);
    EXPECT_EQ(set.bestDisplay->text(), "0'00\"00");
    EXPECT_EQ(set.timeLabel->color, set.normalLapColor) << "the crossing from the grid is no lap to judge";

    lapIn(40.0f);
    // The finished lap is still held at 2.8 seconds. By 3.2 the label follows the running lap
    // again.
    game.Wait(2.8f);
    EXPECT_EQ(set.timeLabel->text(), "0'40\"00");
    EXPECT_EQ(set.timeLabel->color, set.newBestLapColor);
    game.Wait(0.4f);
    EXPECT_EQ(set.timeLabel->text(), set.lapDisplay->text());

    // One second slower than the best lap, so it gets the other colour. Stop then comes in the
    // middle of the hold and must end it.
    lapIn(41.0f);
    EXPECT_EQ(set.timeLabel->color, set.notBestLapColor);
    set.Stop();
    // A copy, as text() gives a reference that would follow the label and make the last check
    // compare it with itself.
    const std::string stoppedAt = set.lapDisplay->text();
    game.Wait(1.0f);
    EXPECT_EQ(set.timeLabel->color, set.normalLapColor);
    EXPECT_EQ(set.lapDisplay->text(), stoppedAt);
}

}  // namespace

/*
 * Brings the game to a known state on its start menu and then walks it by touch through the map
 * and the popup into a race. Each step of that walk begins with the one before it, so a test calls
 * just the furthest one it needs.
 */
#include "support/MenuGame.h"

#include "core/rounds/RoundDatabase.h"
#include "menus/UIModeMenu.h"
#include "race/RaceManager.h"
#include "ui/screens/UIRaceExitingScreen.h"

// dataFolder is declared before game, so the folder exists when the game receives its path and
// outlasts the game at the end.
MenuGame::MenuGame(Application::Display display)
    : game({.game = {.dataFolder = dataFolder.path(), .display = display}}) {
    game.WaitForText("PLAY");
    profile().tutorialActive = false;
    for (const auto& round : RoundDatabase::Instance()->AllRounds) round->avatarPopups = Round::RaceAvatarMode::none;
    round(1)->trophyInfo.showTrophySequence = false;
}

const std::shared_ptr<Round>& MenuGame::round(int number) {
    return RoundDatabase::Instance()->AllRounds.at(number - 1);
}

void MenuGame::OpenMap() {
    game.Tap("OnPlayBtn");
    game.Wait(1.0f);
    game.Tap("OnSinglePlayerBtnTap");
}

void MenuGame::OpenPreRacePopup() {
    OpenMap();
    game.Tap("OnNextBtn");
}

void MenuGame::BeginLoading() {
    OpenPreRacePopup();
    // The map and the popup both have a button of this name; this tap is meant for the popup's.
    game.Tap("OnNextBtn");
}

void MenuGame::StartRacing() {
    BeginLoading();
    game.WaitUntil([] { return RaceManager::Instance().currentState() == "Racing"; }, "the race to start");
}

void MenuGame::RaceAgainstTheClock(int stars) {
    Round& first = *round(1);
    first.mode = Round::Mode::CollectCoins;
    first.countDownTime = 1.0f;
    first.starRewards = {100, 200, 400};
    // With stars = 2 the objectives become 0, 0 and 1000: the first two are met without a coin,
    // and the third is out of reach.
    for (int i = 0; i < 3; ++i) first.starObjectives[i] = i < stars ? 0.0f : 1000.0f;
    StartRacing();
}

void MenuGame::FinishWith(int stars) {
    RaceAgainstTheClock(stars);
    game.WaitForText("COLLECTED");
    game.Wait(0.6f);
}

void MenuGame::WaitForTheMap() {
    // Both are checked because the menu can already be shown while the loading screen still covers
    // it.
    game.WaitUntil([] { return ui().modeMenu->IsShown() && !ui().LoadingScreen->IsShown(); }, "the map");
}

void MenuGame::TapTogether(std::string_view first, std::string_view second) {
    // Both places are found before a finger goes down, so no waiting comes between the two
    // touches.
    const Vector2 firstAt = game.WaitForButton(first), secondAt = game.WaitForButton(second);
    Input::Feed::TouchDown(0, firstAt);
    Input::Feed::TouchDown(1, secondAt);
    game.Step();
    Input::Feed::TouchUp(0, firstAt);
    Input::Feed::TouchUp(1, secondAt);
    game.Step();
}

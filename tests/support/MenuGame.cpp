#include "support/MenuGame.h"

#include "core/rounds/RoundDatabase.h"
#include "race/RaceManager.h"

MenuGame::MenuGame() : game({.game = {.dataFolder = dataFolder.path(), .display = Application::Display::None}}) {
    game.WaitForText("PLAY");
    profile().tutorialActive = false;
    for (const auto& round : RoundDatabase::Instance()->AllRounds) round->avatarPopups = Round::RaceAvatarMode::none;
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
    game.Tap("OnNextBtn");
}

void MenuGame::StartRacing() {
    BeginLoading();
    game.WaitUntil([] { return RaceManager::Instance().currentState() == "Racing"; }, "the race to start");
}

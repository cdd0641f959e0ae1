/*
 * Sets up round 1 as a small, plain race and takes the game to its grid or into the race without
 * the menus. The setup reference points at the database's own round, so a test changes it or
 * places items before it enters. EnterGrid does the entering, and the other ways in build on it.
 */
#include "support/RaceGame.h"

#include <algorithm>

#include "menus/UIStartMenu.h"

RaceGame::RaceGame() {
    profile().panel.controlsState = ControlScheme::ProTouch;
    setup.mode = Round::Mode::Conventional;
    setup.numberOfLaps = 2;
    setup.numberOfOpponents = 3;
    setup.playerStartingPosition = 4;
    setup.starObjectives = {3.0f, 2.0f, 1.0f};
    setup.starRewards = {10, 20, 30};
    setup.roundTrackItems = {};
    ui().startMenu->Close(false);
}

void RaceGame::Place(const std::string& templateName, float t, TrackItemInfo::CollisionType collision) const {
    auto record = std::make_shared<TrackItemInfo>();
    record->templateName = templateName;
    record->collision = collision;
    record->trackSpacePosition = {0.0f, 0.0f, t};
    setup.roundTrackItems.AddItem(std::move(record));
}

std::vector<Handle<TrackItem>> RaceGame::Items(std::string_view templateName) {
    auto items = FindObjectsOfType<TrackItem>();
    std::erase_if(items, [&](const auto& item) { return item->itemInfo->templateName != templateName; });
    return items;
}

void RaceGame::EnterGrid() {
    race().GoToLobby();
    profile().SetCurrentRound(round(1));
    // Throwing here names the cause at once, instead of leaving the wait below to run out.
    if (!GameManager::Instance()->StartRace()) throw PlaytestFailure("the round could not be entered");
    WaitForState("StartingGrid");
    // This is a copy taken on the grid, so bot(0) stays the same racer however the places change
    // later.
    bots = race().Racers;
    std::erase(bots, race().LocalPlayer);
}

void RaceGame::EnterRace() {
    EnterGrid();
    WaitForState("Racing");
}

void RaceGame::EnterGridOnline() {
    EnterGrid();
    // The flag is set after the grid is reached, so the round itself is entered as an offline one.
    race().IsMultiplayer = true;
}

void RaceGame::WaitForState(const std::string& state) {
    game.WaitUntil([&] { return race().currentState() == state; }, state);
}

void RaceGame::CrossLine(Racer& racer, int times) {
    // The lap is reported directly; the kart need not move.
    for (int i = 0; i < times; ++i) racer.OnLapCompleted();
}

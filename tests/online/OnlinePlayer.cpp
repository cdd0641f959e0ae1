/*
 * Starts the game without a display against a given server and drives it by taps and waits, as a
 * player would. The constructor leaves it on the mode menu, from which EnterLobby goes on into a
 * room. Waits end on what the game shows or on its state, while the lookups read the running
 * game's singletons directly.
 */
#include "online/OnlinePlayer.h"

#include <algorithm>

#include "core/rounds/RoundDatabase.h"
#include "engine/widgets/Label.h"
#include "ui/behaviours/UIRacerResult.h"

OnlinePlayer::OnlinePlayer(const std::string& serverAddress, const std::string& name)
    : game({.game = {.dataFolder = dataFolder.path(),
                     .server = serverAddress,
                     .playerName = name,
                     .display = Application::Display::None},
            .realtime = true}) {
    WaitForText("PLAY");
    profile().tutorialActive = false;
    profile().hasProvidedRating = true;
    for (const auto& round : RoundDatabase::Instance()->RoundsOf(KartClassType::Multiplayer)) round->numberOfLaps = 1;
    game.Tap("OnPlayBtn");
    WaitForText("FIND RACE");
}

Racer& OnlinePlayer::racer(int actor) {
    // Racers are found by actor number, not by their place in the list.
    const auto found = std::ranges::find(race().Racers, actor, &Racer::NetworkID);
    if (found == race().Racers.end()) throw PlaytestFailure("no racer has that actor number");
    return **found;
}

std::vector<std::string> OnlinePlayer::ResultRows() {
    auto rows = FindObjectsOfType<UIRacerResult>();
    // The height is negated so that the topmost row, with the largest y, comes first.
    std::ranges::sort(rows, {}, [](const auto& row) { return -row->transform().localPosition().y; });
    std::vector<std::string> lines;
    for (const auto& row : rows) {
        std::string& line = lines.emplace_back();
        for (const auto& label : row->gameObject().GetComponentsInChildren<Label>()) {
            line += (line.empty() ? "" : " ") + label->text();
        }
    }
    return lines;
}

void OnlinePlayer::EnterLobby() {
    game.Tap("OnFindRaceBtn");
    // States are compared by order, so one beyond Lobby also ends the wait.
    WaitUntil([] { return panel().state >= UIMultiplayerMenu::MultiplayerState::Lobby; }, "a room");
}

void OnlinePlayer::WaitForState(const std::string& raceState) {
    WaitUntil([&] { return race().currentState() == raceState; }, raceState);
}

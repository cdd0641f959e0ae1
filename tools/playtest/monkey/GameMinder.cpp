#include "playtest/monkey/GameMinder.h"

#include <fmt/core.h>

#include "core/GameManager.h"
#include "engine/base/Text.h"
#include "engine/scene/loading/Scenes.h"
#include "playtest/PlayedGame.h"
#include "race/RaceManager.h"
#include "ui/UImenu.h"

namespace {

// Seconds in front, by a clock that stops while the game is in the background.
constexpr double LONGEST_ON_A_SCREEN = 400.0;  // more than the longest spell of driving
constexpr double LONGEST_IN_A_SCENE = 1200.0;  // catches screens that only lead to each other
constexpr double LONGEST_OVERLAP = 3.0;        // of two open menus, which a transition may briefly show

std::string FrontmostScreen() {
    const auto listener = BackKeyListener::Frontmost(UImanager::Instance()->gameObject());
    const auto* screen = dynamic_cast<const Component*>(listener.get());
    return screen ? screen->gameObject().name : "nothing";
}

std::vector<std::string> OpenMenus() {
    std::vector<std::string> names;
    for (const auto& menu : FindObjectsOfType<UImenu>()) {
        if (menu->transition.state != UItransition::TransitionState::closing) names.push_back(menu->gameObject().name);
    }
    return names;
}

}  // namespace

double GameMinder::Watch::Note(std::string now, double clock) {
    if (std::exchange(value, now) != now) since = clock;
    return clock - since;
}

void GameMinder::Check() {
    const PlayerSettings& profile = *PlayerSettings::Local();
    if (profile.coins() < 0 || profile.gems() < 0) throw PlaytestFailure("a balance is negative");

    const std::string front = FrontmostScreen();
    screensSeen.insert(front);
    // Nothing moves on while the game is away, so an absence proves nothing stuck.
    const double clock = game.secondsInFront();
    if (screen.Note(front, clock) > LONGEST_ON_A_SCREEN) throw PlaytestFailure("no input leaves " + front);
    if (scene.Note(Scenes::ActiveName(), clock) > LONGEST_IN_A_SCENE)
        throw PlaytestFailure("no input leaves the scene " + scene.value);

    const bool alone = GameManager::Instance()->state == GameManager::State::SingleplayerRace;
    if (alone && front == "PauseMenu" && RaceManager::Instance().currentState() == "Racing")
        throw PlaytestFailure("the race runs on behind the pause panel");

    const auto menus = OpenMenus();
    if (openMenus.Note(Text::Join(menus, " and "), clock) > LONGEST_OVERLAP && menus.size() > 1)
        throw PlaytestFailure(fmt::format("{} are open together", openMenus.value));
    CountRaces();
}

void GameMinder::CountRaces() {
    const auto& player = RaceManager::Instance().LocalPlayer;
    if (!player) return;
    if (std::exchange(lastRacer, player) != player) ++races;
    if (player->State == Racer::RaceState::Finished && std::exchange(lastFinisher, player) != player) ++racesFinished;
}

#pragma once

#include <memory>
#include <set>
#include <string>

class PlayedGame;
class Racer;

/// Watches a game that is being played at random, for what must never happen in it.
class GameMinder {
public:
    explicit GameMinder(const PlayedGame& game) : game(game) {}

    /// Between acts. Throws `PlaytestFailure` on a negative balance, a dead end, a pause that stops nothing, or menus
    /// on top of each other.
    void Check();

    std::set<std::string> screensSeen;  ///< by the name of the frontmost
    int races = 0;                      ///< begun
    int racesFinished = 0;

private:
    /// Something that ought to change now and then.
    struct Watch {
        /// Returns the seconds for which it has been so, by a clock that stops while the game is in the background.
        double Note(std::string now, double clock);

        std::string value;
        double since = 0.0;
    };

    void CountRaces();

    const PlayedGame& game;

    Watch screen, scene, openMenus;
    std::shared_ptr<Racer> lastRacer, lastFinisher;  ///< every race has a new one for the player
};

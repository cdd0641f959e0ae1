#pragma once

#include <string>
#include <vector>

#include "core/CoreFwd.h"

class PlayedGame;

/// Spends a test driver's winnings in the shop, by touch: on the kart for the next round until it has every upgrade,
/// and then on the next kart of its class.
class Shopper {
public:
    explicit Shopper(PlayedGame& game) : game(game) {}

    /// From the round's pre-race popup and back to it. Returns what was paid for.
    std::vector<std::string> ShopFor(const Round& round);

private:
    void Display(const KartData& kart);

    PlayedGame& game;
};

#pragma once

#include "engine/math/RandomStream.h"
#include "playtest/PlayedGame.h"

/// Does to the game whatever a player could, without rhyme or reason. Each act is logged.
class Monkey {
public:
    Monkey(PlayedGame& game, int seed);

    /// One random act, and the pause after it.
    void Act();

private:
    void TapButton();
    void TapTwoButtonsAtOnce();
    void TapAnywhere();
    void Drag();
    void PressKey();
    void HoldOrReleaseKey();
    void Resize();
    void VisitBackground();
    /// Random steering never finishes a race, and what comes after one wants trying too.
    void DriveForAWhile();

    [[nodiscard]] Vector2 AnyPixel();
    /// The centre of one that is within reach, if there is any.
    [[nodiscard]] Vector2 AnyButton();
    [[nodiscard]] Key AnyKey();

    PlayedGame& game;
    RandomStream random;
    Vector2 largestScreen;  ///< an offscreen picture cannot grow
};

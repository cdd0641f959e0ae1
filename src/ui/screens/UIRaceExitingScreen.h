#pragma once

#include "ui/screens/LoadingCard.h"

/// The way out of every race: it leaves the race behind itself and sets time running again.
class UIRaceExitingScreen : public LoadingCard {
public:
    /// `OnComplete` runs right after the race has been left.
    void Open(bool showTrophySequence, bool showInterstitial, Callback OnComplete = {});
    void Close();

private:
    Routine LeaveRace(bool showTrophySequence, bool showInterstitial, Callback OnComplete);
};

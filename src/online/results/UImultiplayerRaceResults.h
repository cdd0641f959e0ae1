#pragma once

#include "engine/math/Color.h"
#include "race/RaceFwd.h"
#include "ui/UImenu.h"

class Template;
class UIRacerResult;

/// The results of an online race. They open when the local player finishes, and fill in as the others do.
class UImultiplayerRaceResults : public UImenu {
public:
    /// Finishers by the places that they were given, then the others by their progress. The local player stands at the
    /// place that they were paid for, whatever has been heard of a photo finish since.
    [[nodiscard]] static RacerList InResultOrder(RacerList racers);

    void Declare(Fields& fields) override;

    void Open() override;
    void Close(bool playTransition) override;
    void OnBackKey() override { OnContinueBtn(); }

    void RefreshResults(const RacerList& racers);
    void OnContinueBtn();

private:
    void ClearResults();
    [[nodiscard]] UIRacerResult& RowOf(const Racer& racer);
    void DisplayResult(const Racer& racer, int racePosition);
    Routine WinAnimSequence(int awardCoins, Handle<Label> awardLabel);
    Routine AwardCoinsCountUpAnim(int awardCoins, Handle<Label> awardLabel);
    void Exit();

    std::shared_ptr<const Template> resultTemplate;  ///< a row
    Handle<Transform> resultList;                    ///< the rows' parent, where the first one stands
    float resultVerticalSpacing = 160.0f;            ///< canvas units from one row to the next
    Color textColorPlayer{1.0f, 0.92f, 0.016f};
    Color textColorOpponent;
    Color textColorRunning{0.5f, 0.5f, 0.5f};

    std::vector<Handle<UIRacerResult>> displayedResults;
    bool hasPerformedWinningSequence = false;
    bool buttonsEnabled = true;
};

#pragma once

#include <array>

#include "ui/UIsingletonAccess.h"

/// The card over the level map that introduces the chosen round. Its buttons are the overlay's, led by the mode menu.
/// It takes no taps on its way out.
class UIPreRacePopup : public UIsingletonAccess {
public:
    struct Objective {
        void Declare(Fields& fields);

        Handle<GameObject> container;
        Handle<Label> label;
    };
    /// One box for each `Round::Mode`.
    using Objectives = std::array<Objective, 7>;

    void Declare(Fields& fields) override;

    void Init();
    void Open();
    /// Both ways of closing forget a reward taken in the offer.
    void Close();
    void CloseWithoutTransition();

    /// "ROUND 7", or "Practice Round" for a practice.
    [[nodiscard]] static std::string GetRoundTitle(const Round& round);
    /// The title with the size of the career, "ROUND 7 OF 300"; a practice has its title alone.
    [[nodiscard]] static std::string GetHeadingText(const Round& round);
    [[nodiscard]] static bool ShouldShowStarsContainer(const Round& round);
    [[nodiscard]] static std::string GetObjectiveText(const Round& round);
    static void RefreshObjectives(const Objectives& objectives, const Round& round);
    static void RefreshObjectivesMultiplayer(const Objectives& objectives);

    Handle<Label> headingLabel;
    Handle<UIStarController> StarController;
    Handle<UIBoostersController> boosters;
    Objectives objectives;

private:
    void SlideIn();
    void StopSliding();
    /// Its object needs a `Panel`.
    void SetInteractive(bool interactive) const;

    Handle<Sprite> backgroundSprite;
    Handle<UIRewardView> AdRewardController;
    Handle<Transform> centreBlock;
    std::vector<Handle<Transform>> boosterTransforms;  ///< popped in one after another
};

#pragma once

#include "ui/screens/LoadingCard.h"
#include "ui/screens/UIPreRacePopup.h"

/// The way into every race: it shows what is about to be raced, saves, and starts the race behind itself.
class UIRaceLoadingScreen : public LoadingCard {
public:
    void Declare(Fields& fields) override;

    /// Races the profile's current round. `OnOpen` runs behind the opaque card, just before the race is entered.
    void Open(bool multiplayer, Callback OnOpen = {});
    void Close();

    void GenerateMiniMap(const Round& round);
    void HideMiniMap();

private:
    void Describe(bool multiplayer);
    Routine EnterRace(bool multiplayer, Callback OnOpen);
    void ReturnToMenus();

    Handle<Label> headingLabel, raceDescriptionLabel, raceNameLabel;
    UIPreRacePopup::Objectives objectives;
    Handle<Sprite> minimapTexture;
    Handle<GameObject> roundCard;     ///< holds all of the above
    Handle<GameObject> tutorialCard;  ///< stands in for it while there is nothing to describe
};
